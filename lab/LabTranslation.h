#pragma once
// The Lab's texts are Chinese; English comes from the translation built from
// lab/translations/velantrix-lab_en.ts when the locale's language is English.

class QApplication;
class QLocale;
class QTranslator;

// Loads and installs the translation for locale; false when the Lab stays Chinese.
bool InstallLabTranslation(QApplication& app, QTranslator& translator, const QLocale& locale);
