#include "platform/DialogFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

namespace {

const QString StandInFamily = QStringLiteral("AR PL UMing CN");

bool Installed(const QString& family) {
  if (QFontDatabase::families().contains(family, Qt::CaseInsensitive)) return true;
  // A face may be known under a second (localised) name only to fontconfig.
  const QFontInfo info{QFont(family)};
  return info.exactMatch() && info.family().compare(StandInFamily, Qt::CaseInsensitive) != 0;
}

}  // namespace

QFont DialogFont(const QString& family, int points) {
  QFont font(Installed(family) ? family : StandInFamily);
  // Points at the 96 pixels per inch that dialog templates assume (9 pt = 12 px).
  font.setPixelSize(MulDiv(points, 96, 72));
  font.setStyleHint(QFont::Serif);
  return font;
}

BaseUnits FontBaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int alphabet =
      metrics.horizontalAdvance(QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  return {AverageCharWidth(alphabet), metrics.height()};
}
