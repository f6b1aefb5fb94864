// The Lab window: the main window's messages, split as they arrive, set its
// key set on every page; English comes from the built translation.

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTranslator>

#include <gtest/gtest.h>

#include "lab/CopyTable.h"
#include "lab/FollowInput.h"
#include "lab/LabTranslation.h"
#include "lab/LabWindow.h"
#include "lab/MultiplyPage.h"
#include "lessons/KeySetLines.h"
#include "teaching/Values.h"
#include "tests/support/FixedKeySet.h"

// Drives the Lab window as the main program would: Message takes a command word with optional key
// set lines, and the keys are read back from the window and its pages. The splitter is fed raw
// bytes, and the second message it emits goes into a window to show that the two fit together.
// Translators act on the one application object the tests share, so the translation test takes its
// own out again. The last test walks the widgets of each page for accessible names.
TEST(LabWindow, OpenShowsTheKeySetAndFollowRenewsIt) {
  LabWindow window;
  EXPECT_FALSE(window.isVisible());
  window.Message(QString::fromStdString("open\n\n"));
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.KeySet().HasValues());

  window.Message(QString::fromStdString("follow\n" + KeySetLines(FixedKeySet())));
  ASSERT_TRUE(window.KeySet().HasValues());
  EXPECT_EQ(Decimal(&window.KeySet().k), Decimal(&FixedKeySet().k));
  EXPECT_EQ(window.Multiply()->Working().k, Decimal(&FixedKeySet().k));
  EXPECT_EQ(window.Multiply()->Positions()->rowCount(), 159);

  // A damaged message changes nothing.
  window.Message("follow\nGx=12\n");
  // That message had only one line of a key set, so the earlier k must still stand.
  EXPECT_EQ(Decimal(&window.KeySet().k), Decimal(&FixedKeySet().k));
  window.Message("quit\n");
  EXPECT_TRUE(window.KeySet().HasValues());
}

TEST(FollowInput, MessagesEndAtAnEmptyLineWhereverTheBytesAreCut) {
  // No open descriptor has the number -1; the bytes are handed straight to Take.
  FollowInput input(-1);
  // The spy is connected before the first Take, or it would miss early messages.
  QSignalSpy messages(&input, &FollowInput::MessageArrived);
  const QByteArray stream = QByteArray("open\n\n") + "follow\n" + QByteArray::fromStdString(KeySetLines(FixedKeySet())) +
                            "\n";
  // Pieces of 7 bytes cut across the messages: the first piece is the 6 bytes of open with its two
  // newlines, plus the f of follow.
  for (qsizetype i = 0; i < stream.size(); i += 7) input.Take(stream.mid(i, 7));
  ASSERT_EQ(messages.size(), 2);
  // The message keeps the newline of its last line, and the empty line that ended it is dropped.
  EXPECT_EQ(messages[0][0].toString(), "open\n");
  LabWindow window;
  window.Message(messages[1][0].toString());
  EXPECT_EQ(Decimal(&window.KeySet().p), Decimal(&FixedKeySet().p));
}

TEST(LabTranslation, EnglishWhenTheLocaleIsEnglishElseChinese) {
  QTranslator chinese;
  // The texts in the source are Chinese, so nothing is installed and the result is false.
  EXPECT_FALSE(InstallLabTranslation(*qApp, chinese, QLocale(QLocale::Chinese, QLocale::China)));
  QTranslator english;
  ASSERT_TRUE(InstallLabTranslation(*qApp, english, QLocale(QLocale::English, QLocale::UnitedKingdom)));
  {
    LabWindow window;
    EXPECT_EQ(window.windowTitle(), "Velantrix Lab");
    EXPECT_EQ(window.Pages()->tabText(0), "&1 Curve");
  }
  // Windows built after the removal must show the source texts again.
  QApplication::removeTranslator(&english);
  LabWindow window;
  EXPECT_EQ(window.windowTitle(), "Velantrix 实验室");
}

TEST(LabWindow, EveryControlIsNamed) {
  LabWindow window;
  for (int page = 0; page < window.Pages()->count(); ++page) {
    window.Pages()->setCurrentIndex(page);
    for (QWidget* widget : window.Pages()->widget(page)->findChildren<QWidget*>()) {
      // A widget that takes no focus is passed over, and a button is read by its own text.
      if (!widget->focusPolicy() || qobject_cast<QAbstractButton*>(widget)) continue;
      if (widget->inherits("QScrollBar") || widget->inherits("QHeaderView") ||
          widget->parentWidget()->inherits("QAbstractScrollArea") || widget->inherits("QSplitterHandle"))
        continue;
      // The inner parts of a combo box or a spin box, named by the box.
      if (widget->parentWidget()->inherits("QComboBox") || widget->parentWidget()->inherits("QAbstractSpinBox"))
        continue;
      // A label is read by its text.
      const auto* label = qobject_cast<QLabel*>(widget);
      EXPECT_FALSE(widget->accessibleName().isEmpty() && (!label || label->text().isEmpty())) << widget->metaObject()->className() << " on page " << page;
    }
  }
}
