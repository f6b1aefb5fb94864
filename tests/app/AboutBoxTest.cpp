#include <gtest/gtest.h>

#include <cstdlib>

#include "AboutDlg.h"
#include "MainWindowDriving.h"
#include "platform/DialogUnits.h"

namespace {

using TestHooks::DialogDriver;

TEST(AboutBox, TemplateLayoutAndTexts) {
  CAboutDlg dlg;
  RunWindow(dlg, [](DialogDriver& d) {
    const BaseUnits units{d.BaseUnitX(), d.BaseUnitY()};
    EXPECT_EQ(d.Caption(), "关于 Velantrix");
    EXPECT_EQ(d.ClientWidth(), MulDiv(276, units.x, 4));
    EXPECT_EQ(d.ClientHeight(), MulDiv(154, units.y, 8));
    EXPECT_EQ(d.MenuBarHeight(), 0);
    const auto controls = d.Controls();
    ASSERT_EQ(controls.size(), 4u);
    EXPECT_EQ(controls[0].className, "Icon");
    EXPECT_EQ(controls[0].x, MulDiv(11, units.x, 4));
    EXPECT_EQ(controls[0].y, MulDiv(17, units.y, 8));
    EXPECT_EQ(controls[0].width, 32);
    EXPECT_EQ(controls[1].text, "Velantrix 1.0 版");
    EXPECT_EQ(controls[1].y, MulDiv(10, units.y, 8));
    EXPECT_FALSE(controls[2].text.IsEmpty());
    EXPECT_EQ(controls[2].y, MulDiv(25, units.y, 8));
    EXPECT_EQ(controls[3].id, IDOK);
    EXPECT_EQ(controls[3].text, "确定");
    EXPECT_TRUE(controls[3].defaultButton);
    EXPECT_EQ(controls[3].x, MulDiv(219, units.x, 4));
    EXPECT_EQ(controls[3].width, MulDiv(50, units.x, 4));
    EXPECT_EQ(d.FocusedId(), IDOK);
    if (const char* dir = std::getenv("VELANTRIX_SHOT_DIR")) d.SaveScreenshot(std::string(dir) + "/about.png");
  });
}

TEST(AboutBox, EnterAndTheOkButtonEndItWithIdok) {
  for (const bool click : {true, false}) {
    CAboutDlg dlg;
    EXPECT_EQ(RunWindow(dlg, [&](DialogDriver& d) { click ? d.Click(IDOK) : d.PressEnter(); }), IDOK);
  }
  CAboutDlg dlg;
  EXPECT_EQ(RunWindow(dlg, [](DialogDriver& d) { d.PressEscape(); }), IDCANCEL);
}

}  // namespace
