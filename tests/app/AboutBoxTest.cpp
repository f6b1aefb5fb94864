/*
 * Opens the About box under a test driver and checks its contents, its geometry and the ways to
 * close it. Each check runs inside the modal loop as a function given to RunModal, whose return
 * value is the dialog's result. The layout test reads the controls once in creation order and
 * compares their rectangles with each other, not with fixed positions.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app/AboutDlg.h"
#include "platform/testing/TestHooks.h"
#include "tests/support/ControlLayout.h"

namespace {

using TestHooks::DialogDriver;
using TestHooks::RunModal;

TEST(AboutBox, LayoutAndTexts) {
  CAboutDlg dlg;
  RunModal(dlg, [](DialogDriver& d) {
    EXPECT_EQ(d.Caption(), "关于 Velantrix");
    EXPECT_EQ(d.MenuBarHeight(), 0);
    const auto controls = d.Controls();
    // Ends the checks here on a wrong count, before the four references below index the list.
    ASSERT_EQ(controls.size(), 4u);
    const TestHooks::ControlInfo &icon = controls[0], &version = controls[1], &about = controls[2], &ok = controls[3];
    EXPECT_EQ(icon.className, "Icon");
    EXPECT_EQ(icon.width, 32);  // the icon at its own size
    EXPECT_EQ(icon.height, 32);
    EXPECT_EQ(version.className, "Static");
    EXPECT_EQ(version.text, "Velantrix 1.0 版");
    EXPECT_EQ(about.className, "Static");
    EXPECT_FALSE(about.text.IsEmpty());
    EXPECT_EQ(ok.id, IDOK);
    EXPECT_EQ(ok.text, "确定");
    EXPECT_TRUE(ok.defaultButton);
    EXPECT_EQ(d.FocusedId(), IDOK);

    // The icon, then the two lines of text beside it, one above the other and
    // left-aligned, then the button in the top right corner.
    EXPECT_TRUE(InsideAndApart(controls, d.ClientWidth(), d.ClientHeight()));
    EXPECT_LE(icon.x + icon.width, version.x);
    EXPECT_EQ(about.x, version.x);
    EXPECT_LE(version.y + version.height, about.y);
    // The icon's middle has to fall between the top of the first text and the bottom of the
    // second.
    const int iconMiddle = icon.y + icon.height / 2;
    EXPECT_GE(iconMiddle, version.y);
    EXPECT_LE(iconMiddle, about.y + about.height);
    EXPECT_GE(ok.x, std::max(version.x + version.width, about.x + about.width));
    EXPECT_LE(ok.y, version.y);
    // The margin right of the button may be no wider than the one left of the icon.
    EXPECT_LE(d.ClientWidth() - (ok.x + ok.width), icon.x);
    EXPECT_GE(ok.height, d.BaseUnitY());
    const ClientShot shot(d);
    EXPECT_TRUE(shot.TextShownWhole(version, d.BaseUnitY()));
    EXPECT_TRUE(shot.TextShownWhole(about, d.BaseUnitY()));
    if (const char* dir = std::getenv("VELANTRIX_SHOT_DIR")) d.SaveScreenshot(std::string(dir) + "/about.png");
  });
}

TEST(AboutBox, EnterAndTheOkButtonEndItWithIdok) {
  // A fresh dialog for each way of accepting; Escape is tried afterwards and must give the other
  // result.
  for (const bool click : {true, false}) {
    CAboutDlg dlg;
    EXPECT_EQ(RunModal(dlg, [&](DialogDriver& d) { click ? d.Click(IDOK) : d.PressEnter(); }), IDOK);
  }
  CAboutDlg dlg;
  EXPECT_EQ(RunModal(dlg, [](DialogDriver& d) { d.PressEscape(); }), IDCANCEL);
}

}  // namespace
