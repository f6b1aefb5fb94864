#include "platform/PlatformStart.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

#include "platform/Accessibility.h"
#include "platform/DialogFont.h"
#include "platform/Resources.h"

std::unique_ptr<QApplication> StartQtApplication(int& argc, char** argv) {
  QApplication::setApplicationName(QStringLiteral("velantrix"));
  QApplication::setDesktopFileName(QStringLiteral("org.velantrix.Velantrix"));
  InstallAccessibility();
  auto app = std::make_unique<QApplication>(argc, argv);
  if (const VersionInfo* version = FindVersionInfo(); version && version->productVersion)
    QApplication::setApplicationVersion(QString::fromLatin1(version->productVersion));
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(style);
  // The program speaks Chinese whatever the locale: Qt's own texts too (the
  // edit boxes' context menu). Without the translations they stay English.
  auto* translator = new QTranslator(app.get());
  if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
  // Menus and message boxes use the dialog font too.
  QApplication::setFont(DialogFont(QString::fromUtf16(u"宋体"), 9));
  return app;
}
