// Random use of the Lab: random pages, values typed, points clicked and keys
// pressed, buttons pressed (not those that open a file dialog). Nothing
// crashes, and what each page shows stays what teaching/ computes for what it
// shows it for.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <random>

#include <gtest/gtest.h>

#include "lab/CopyTable.h"
#include "lab/CurvePage.h"
#include "lab/CurveView.h"
#include "lab/DesPage.h"
#include "lab/LabWindow.h"
#include "lab/MultiplyPage.h"
#include "lessons/KeySetLines.h"
#include "tests/support/FixedKeySet.h"

namespace {

// Returns null for an empty list, which also avoids a remainder by zero; callers test the pointer
// before use.
template <class T>
T* Any(std::mt19937& random, const QList<T*>& items) {
  if (items.isEmpty()) return nullptr;
  return items[static_cast<qsizetype>(random() % static_cast<unsigned>(items.size()))];
}

// Adds the page's two points again on the curve it shows now, so a sum left over from an earlier
// curve or choice would differ. A page without a sum has nothing to compare.
void CheckCurve(const CurvePage& page) {
  const auto& sum = page.Sum();
  if (!sum) return;
  const SmallSum again = AddSmallPoints(page.Curve(), sum->first, sum->second);
  EXPECT_EQ(again.result, sum->sum.result);
  EXPECT_EQ(page.FirstBox()->currentText(), PointName(sum->first));
  EXPECT_EQ(page.SecondBox()->currentText(), PointName(sum->second));
}

}  // namespace

TEST(LabRandomUse, RandomPagesInputsAndClicksLoseNothing) {
  // The fixed seed makes each run draw the same numbers, so a failing step can be reached again.
  // An added or removed draw changes all that follow it.
  std::mt19937 random(20260101);
  LabWindow window;
  window.show();
  // The key set arrives before the random steps, so the last check shows that none of them lost
  // it.
  window.Message(QString::fromStdString("follow\n" + KeySetLines(FixedKeySet())));
  // Besides usable values there are an empty text, odd-length hex, non-ASCII text and numbers too
  // large for a signed 64-bit integer.
  const QStringList texts{"", "0", "1", "23", "97", "7", "12345678901234567890", "abc", "ff", "0011223344556677",
                          "hello", "你好", "999999999999999999999999999999"};
  for (int step = 0; step < 600; ++step) {
    window.Pages()->setCurrentIndex(static_cast<int>(random() % 4));
    QWidget* page = window.Pages()->currentWidget();
    switch (random() % 6) {
      case 0:
        if (QLineEdit* line = Any(random, page->findChildren<QLineEdit*>())) {
          // The editor inside a spin box is left out; case 1 sets such boxes through their value.
          if (!line->isReadOnly() && !line->parentWidget()->inherits("QAbstractSpinBox")) {
            line->setText(texts[static_cast<qsizetype>(random() % static_cast<unsigned>(texts.size()))]);
            // setText alone does not count as finished input; the Return key submits it.
            QTest::keyClick(line, Qt::Key_Return);
          }
        }
        break;
      case 1:
        if (QSpinBox* box = Any(random, page->findChildren<QSpinBox*>()))
          box->setValue(static_cast<int>(random() % 120));
        break;
      case 2:
        if (QAbstractButton* button = Any(random, page->findChildren<QAbstractButton*>())) {
          // Three dots mark the buttons that open a file dialog, which would wait for a user and
          // stall the loop.
          if (!button->text().contains("...")) button->click();
        }
        break;
      case 3:
        if (QComboBox* box = Any(random, page->findChildren<QComboBox*>()); box && box->count() > 0)
          box->setCurrentIndex(static_cast<int>(random() % static_cast<unsigned>(box->count())));
        break;
      case 4: {
        // The key goes to the curve view even when another page is in front, as does the click in
        // the default case.
        CurveView* view = window.Curve()->View();
        const int key = std::array{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space,
                                   Qt::Key_Home, Qt::Key_End, Qt::Key_Plus, Qt::Key_Minus}[random() % 9];
        QTest::keyClick(view, static_cast<Qt::Key>(key));
        break;
      }
      default: {
        CurveView* view = window.Curve()->View();
        // max keeps the remainder defined for a view of zero width or height.
        QTest::mouseClick(view, Qt::LeftButton, {},
                          QPoint(static_cast<int>(random() % static_cast<unsigned>(std::max(1, view->width()))),
                                 static_cast<int>(random() % static_cast<unsigned>(std::max(1, view->height())))));
        break;
      }
    }
    CheckCurve(*window.Curve());
    // Checked after each step, so refused input must leave the full table standing too.
    const auto rows = window.Multiply()->Positions()->rowCount();
    EXPECT_TRUE(rows == 159) << "step " << step;
    EXPECT_EQ(window.Des()->Rounds()->rowCount(), 17);
  }
  EXPECT_TRUE(window.KeySet().HasValues());
}
