/*
 * Loads the English catalogue only for an English locale; the caller's translator must outlive its
 * use by the application.
 */
#include "lab/LabTranslation.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

bool InstallLabTranslation(QApplication& app, QTranslator& translator, const QLocale& locale) {
  if (locale.language() != QLocale::English) return false;
  if (!translator.load(QStringLiteral(":/velantrix-lab/i18n/velantrix-lab_en.qm"))) return false;
  return app.installTranslator(&translator);
}
