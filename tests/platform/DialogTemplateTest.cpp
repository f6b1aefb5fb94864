/*
 * Runs the test dialog and compares the live controls with its template, then drives it by
 * keyboard, mouse and menu. Each body works through a DialogDriver while the dialog is modal;
 * results and the dialog's counters can also be checked once RunModal has returned. A body that
 * leaves the dialog open gets IDCANCEL, so that value alone does not prove a cancel was pressed.
 * Handlers count clicks, commands and OKs in the dialog's members, which is why the tests start
 * from a new CTestDlg.
 */
#include <gtest/gtest.h>

#include "platform/DialogUnits.h"
#include "platform/testing/TestHooks.h"
#include "tests/support/TestDialog.h"

namespace {

using TestHooks::DialogDriver;
using TestHooks::RunModal;

TEST(DialogTemplate, ControlsStandWhereTheTemplatePutsThem) {
  CTestDlg dlg;
  RunModal(dlg, [](DialogDriver& d) {
    // The units depend on the font in use, so they are only held to a range, and expected sizes
    // are computed from the measured values.
    const BaseUnits units{d.BaseUnitX(), d.BaseUnitY()};
    EXPECT_GE(units.x, 5);
    EXPECT_LE(units.x, 8);
    EXPECT_GE(units.y, 11);
    EXPECT_LE(units.y, 16);
    // Horizontal dialog units are quarters of the base width and vertical ones eighths of the base
    // height. With units of 6 and 13, 200 by 120 becomes 300 by 195 pixels.
    EXPECT_EQ(d.ClientWidth(), MulDiv(200, units.x, 4));
    EXPECT_EQ(d.ClientHeight(), MulDiv(120, units.y, 8));
    EXPECT_GT(d.MenuBarHeight(), 0);

    const DialogTemplate* t = FindDialogTemplate(IDD_TEST);
    ASSERT_NE(t, nullptr);
    const auto controls = d.Controls();
    // The loop pairs controls by index, so the counts must agree first; the live list has to keep
    // the template's order.
    ASSERT_EQ(controls.size(), t->controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const ControlTemplate& c = t->controls[i];
      const PixelRect r = MapDialogRect(c.x, c.y, c.cx, c.cy, units);
      SCOPED_TRACE(c.id);
      EXPECT_EQ(controls[i].id, c.id);
      EXPECT_EQ(controls[i].x, r.x);
      EXPECT_EQ(controls[i].y, r.y);
      EXPECT_EQ(controls[i].width, r.width);
      EXPECT_EQ(controls[i].height, r.height);
      EXPECT_EQ(controls[i].text, CString(c.text));
    }
  });
}

TEST(DialogTemplate, StylesBecomeWidgetProperties) {
  CTestDlg dlg;
  RunModal(dlg, [](DialogDriver& d) {
    const auto label = d.Control(IDC_TEST_LABEL);
    EXPECT_EQ(label.className, "Static");
    EXPECT_TRUE(label.centred);
    EXPECT_TRUE(label.wordWrap);
    EXPECT_FALSE(label.tabStop);
    const auto wrap = d.Control(IDC_TEST_WRAP);
    EXPECT_FALSE(wrap.centred);
    EXPECT_TRUE(wrap.wordWrap);
    EXPECT_FALSE(d.Control(IDC_TEST_STATUS).wordWrap);
    const auto key = d.Control(IDC_TEST_KEY);
    EXPECT_EQ(key.className, "Edit");
    EXPECT_TRUE(key.border && key.tabStop && key.autoHScroll);
    EXPECT_FALSE(d.Control(IDC_TEST_TEXT).border);
    EXPECT_TRUE(d.Control(IDOK).defaultButton);
    EXPECT_FALSE(d.Control(IDC_TEST_BUTTON).defaultButton);
    EXPECT_EQ(d.Caption(), "测试对话框");
  });
}

TEST(DialogTemplate, TabOrderIsTemplateOrderAndFocusStartsOnTheFirstStop) {
  CTestDlg dlg;
  RunModal(dlg, [](DialogDriver& d) {
    EXPECT_EQ(d.FocusedId(), IDC_TEST_KEY);
    // Static texts are left out, as they are no tab stops.
    EXPECT_EQ(d.TabOrder(), (std::vector<int>{IDC_TEST_KEY, IDC_TEST_TEXT, IDC_TEST_BUTTON, IDOK}));
  });
}

TEST(DialogTemplate, TheDialogFontShowsChinese) {
  CTestDlg dlg;
  RunModal(dlg, [](DialogDriver& d) {
    const std::string family = d.FontFamily();
    // SimSun and 宋体 are two names of one font; which is reported can depend on the system. The
    // glyph check follows because a family name alone does not prove that the characters can be
    // drawn.
    EXPECT_TRUE(family == "AR PL UMing CN" || family == "SimSun" || family == "宋体") << family;
    EXPECT_TRUE(d.FontHasGlyphs(u8"服务器开始工作私约公约坐标标准测试运算混合加密确定"));
  });
}

TEST(DialogTemplate, EnterEscapeAndTheCloseBoxEndTheDialog) {
  struct Case {
    const char* name;
    std::function<void(DialogDriver&)> act;
    INT_PTR result;
  };
  const Case cases[] = {
      {"enter", [](DialogDriver& d) { d.PressEnter(); }, IDOK},
      {"escape", [](DialogDriver& d) { d.PressEscape(); }, IDCANCEL},
      {"close box", [](DialogDriver& d) { d.CloseBox(); }, IDCANCEL},
      {"ok button", [](DialogDriver& d) { d.Click(IDOK); }, IDOK},
      {"left open", [](DialogDriver&) {}, IDCANCEL},
  };
  // A new dialog for each case keeps one ending from affecting the next.
  for (const Case& c : cases) {
    CTestDlg dlg;
    EXPECT_EQ(RunModal(dlg, c.act), c.result) << c.name;
  }
}

TEST(DialogTemplate, EnterOnAFocusedButtonPressesThatButton) {
  CTestDlg dlg;
  const INT_PTR result = RunModal(dlg, [&](DialogDriver& d) {
    // Two tabs lead from the key box over the text box to the button.
    d.PressTab();
    d.PressTab();
    ASSERT_EQ(d.FocusedId(), IDC_TEST_BUTTON);
    d.PressEnter();
    EXPECT_EQ(dlg.m_clicks, 1);
    EXPECT_TRUE(dlg.IsRunningModal());
    EXPECT_EQ(dlg.m_oks, 0);
  });
  // The button's handler does not end the dialog, so this is the result of a body that leaves it
  // open.
  EXPECT_EQ(result, IDCANCEL);
}

TEST(DialogTemplate, ButtonsAndMenuCommandsReachTheMessageMap) {
  CTestDlg dlg;
  RunModal(dlg, [&](DialogDriver& d) {
    d.Click(IDC_TEST_BUTTON);
    d.Click(IDC_TEST_BUTTON);
    const auto items = d.MenuBarItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, ID_TEST_COMMAND);
    EXPECT_EQ(items[0].text, "命令");
    d.ChooseMenuItem(ID_TEST_COMMAND);
    d.ChooseMenuItem(ID_TEST_COMMAND + 1);  // no handler: nothing happens
  });
  // Both counts are read after the run: two clicks, and one command although two menu items were
  // chosen.
  EXPECT_EQ(dlg.m_clicks, 2);
  EXPECT_EQ(dlg.m_commands, 1);
}

TEST(DialogTemplate, AltAloneOrF10GivesTheMenuBarTheKeyboard) {
  for (const bool f10 : {false, true}) {
    CTestDlg dlg;
    RunModal(dlg, [&](DialogDriver& d) {
      const auto menuKey = [&] { f10 ? d.PressF10() : d.PressAlt(); };
      menuKey();
      d.PressEnter();  // the first command, not the dialog's OK
      EXPECT_EQ(dlg.m_commands, 1);
      EXPECT_EQ(dlg.m_oks, 0);
      menuKey();
      d.PressEscape();  // leaves the menu bar; the dialog stays
      EXPECT_TRUE(dlg.IsRunningModal());
      // With the menu bar left, Enter goes to the default button again and ends the dialog.
      d.PressEnter();
      EXPECT_EQ(dlg.m_oks, 1);
    });
    // Still 1 after the run, so the last Enter did not reach the menu a second time.
    EXPECT_EQ(dlg.m_commands, 1) << (f10 ? "F10" : "Alt");
  }
}

TEST(DialogTemplate, DataExchangeMovesEveryBindingAtOnce) {
  CTestDlg dlg;
  dlg.m_strKey = "ab";
  dlg.m_strText = "初始";
  RunModal(dlg, [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(IDC_TEST_KEY), "ab");
    EXPECT_EQ(d.Text(IDC_TEST_TEXT), "初始");
    // Typing adds to the text already there, so 初始 becomes 初始文字.
    d.Type(IDC_TEST_TEXT, u8"文字");
    // TRUE moves the controls' text into the members and FALSE the members into the controls.
    // Until one is called, a change on either side stays there.
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_strText, "初始文字");
    dlg.m_strKey = "新";
    dlg.UpdateData(FALSE);
    EXPECT_EQ(d.Text(IDC_TEST_KEY), "新");
    dlg.m_staticStatus.SetWindowText("服务器开始工作...");
    EXPECT_EQ(d.Text(IDC_TEST_STATUS), "服务器开始工作...");
  });
  // The control member outlives the window, so it must have let go of its handle when the dialog
  // ended.
  EXPECT_EQ(dlg.m_staticStatus.GetSafeHwnd(), nullptr);
}

}  // namespace
