// Built without the code page 936 literals: it speaks to Qt directly.
#include <QCoreApplication>
#include <QString>
#include <algorithm>

#include <gtest/gtest.h>

TEST(QtTranslation, QtOwnTextsAreChinese) {
  // The edit boxes' context menu takes its items from these texts.
  for (const char* text : {"&Undo", "&Copy", "&Paste", "Select All"}) {
    const QString shown = QCoreApplication::translate("QLineEdit", text);
    EXPECT_NE(shown, QString::fromLatin1(text)) << text;
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.unicode() >= 0x4E00; }))
        << shown.toStdString();
  }
}
