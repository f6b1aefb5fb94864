/*
 * Checks the content of the dialog's system menu, the ways to open it and the path of a chosen
 * item. A choice goes to the dialog's OnSysCommand, which records its value and, unless
 * m_passSysCommands is false, hands it to the default handling. SC_CLOSE ends the dialog only
 * through that second step. Items must be appended while the dialog runs, since the menu belongs
 * to its window.
 */
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/TestHooks.h"
#include "tests/support/TestDialog.h"

namespace {

using TestHooks::DialogDriver;
using TestHooks::RunModal;

TEST(SystemMenu, OffersMoveMinimizeAndCloseThenWhatIsAppended) {
  CTestDlg dlg;
  RunModal(dlg, [&](DialogDriver& d) {
    CMenu* menu = dlg.GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, 0x0010, "关于(&A)...");
    const auto items = d.SystemMenuItems();
    // Four items from the start, counting the separator before Close, and the two appended ones.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].id, SC_MOVE);
    EXPECT_EQ(items[1].id, SC_MINIMIZE);
    EXPECT_TRUE(items[2].separator);
    EXPECT_EQ(items[3].id, SC_CLOSE);
    EXPECT_TRUE(items[4].separator);
    EXPECT_EQ(items[5].id, 0x0010u);
    // The menu keeps the '&' that marks the access key; it is part of the stored text.
    EXPECT_EQ(items[5].text, "关于(&A)...");
    EXPECT_EQ(menu->GetMenuItemCount(), 6);
    // Looked up by position, counted from 0, while GetMenuString below looks up by command id.
    EXPECT_EQ(menu->GetMenuItemID(5), 0x0010u);
    CString text;
    menu->GetMenuString(0x0010, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "关于(&A)...");
  });
}

TEST(SystemMenu, OpensFromTheKeyboardAndWithARightClickOnTheBackground) {
  const std::vector<std::pair<const char*, std::function<void(DialogDriver&)>>> ways = {
      {"Alt+Space", [](DialogDriver& d) { d.OpenSystemMenuByKey(); }},
      {"context-menu key", [](DialogDriver& d) { d.PressContextMenuKey(); }},
      {"Shift+F10", [](DialogDriver& d) { d.PressShiftF10(); }},
      {"right click", [](DialogDriver& d) { d.OpenSystemMenuByRightClick(d.ClientWidth() - 3, d.ClientHeight() - 3); }},
  };
  for (const auto& entry : ways) {  // no structured binding: the lambda below captures them (clang 14)
    const char* const way = entry.first;
    const auto& open = entry.second;
    CTestDlg dlg;
    RunModal(dlg, [&](DialogDriver& d) {
      // The starting focus is a precondition: the keys must open the system menu even when an edit
      // box would receive them.
      ASSERT_EQ(d.FocusedId(), IDC_TEST_KEY);  // an edit box, which has a menu of its own
      EXPECT_FALSE(d.IsSystemMenuOpen());
      open(d);
      EXPECT_TRUE(d.IsSystemMenuOpen()) << way;
      EXPECT_EQ(d.Text(IDC_TEST_KEY), "") << way;  // the key went to the menu, not the box
    });
  }
}

TEST(SystemMenu, AChosenItemReachesOnSysCommandWithItsValue) {
  CTestDlg dlg;
  // The handler now records without passing on, which separates the delivery of a command from its
  // effect.
  dlg.m_passSysCommands = false;
  RunModal(dlg, [&](DialogDriver& d) {
    dlg.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, 0x0012, "项");
    d.OpenSystemMenuByKey();
    d.ChooseSystemMenuItem(0x0012);
    d.ChooseSystemMenuItem(SC_CLOSE);  // not passed on: the dialog stays
    EXPECT_TRUE(dlg.IsRunningModal());
  });
  EXPECT_EQ(dlg.m_sysCommands, (std::vector<UINT>{0x0012, SC_CLOSE}));
}

TEST(SystemMenu, CloseEndsTheDialogThroughTheDefaultHandling) {
  CTestDlg dlg;
  const INT_PTR result = RunModal(dlg, [&](DialogDriver& d) {
    d.OpenSystemMenuByKey();
    d.ChooseSystemMenuItem(SC_CLOSE);
    // Closing takes effect at once, while the body is still running, and not just when RunModal
    // returns.
    EXPECT_FALSE(dlg.IsWindowVisible());
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(dlg.m_sysCommands, (std::vector<UINT>{SC_CLOSE}));
}

}  // namespace
