// Writes the program icon as PNG files for the desktop: <dir>/<n>x<n>/velantrix.png
// for each size given. Sizes that are whole multiples of a drawn image keep its pixels.

#include <QDir>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/resource.h"
#include "platform/Resources.h"

namespace {

QImage Scaled(const std::vector<QImage>& images, int size) {
  const QImage* best = nullptr;
  for (const QImage& image : images)
    if (size % image.width() == 0 && (!best || image.width() > best->width())) best = &image;
  if (best) return best->scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return images.back().scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

int main(int argc, char** argv) {
  const IconTemplate* icon = FindIcon(IDR_MAINFRAME);
  if (argc < 3 || !icon || icon->xpmImages.empty()) {
    std::fprintf(stderr, "usage: velantrix_icon_export DIR SIZE...\n");
    return 2;
  }
  std::vector<QImage> images;
  for (const char* const* xpm : icon->xpmImages) images.emplace_back(xpm);
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0) return 2;
    const QString dir = QStringLiteral("%1/%2x%2").arg(QString::fromLocal8Bit(argv[1])).arg(size);
    QDir().mkpath(dir);
    if (!Scaled(images, size).save(dir + QStringLiteral("/velantrix.png"))) {
      std::fprintf(stderr, "velantrix_icon_export: cannot write %s\n", qPrintable(dir));
      return 1;
    }
  }
  return 0;
}
