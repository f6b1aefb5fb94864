/*
 * Reads the test dialog, its open system menu and a message box the way assistive software would,
 * as nodes with a role, a name and a value. RunModal keeps the dialog running while the body takes
 * a snapshot of the nodes, and Named searches that snapshot. A snapshot does not follow later
 * changes, so the tests read again after each step that should alter what is exposed.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/testing/AccessibleTree.h"
#include "platform/testing/TestHooks.h"
#include "tests/support/TestDialog.h"

namespace {

using TestHooks::AccessibleNode;
using TestHooks::DialogDriver;
using TestHooks::RunModal;

// Both name and role must match exactly; the first match wins and null means there is none. The
// pointer leads into the given vector, so with a temporary it may be used only within the same
// expression.
const AccessibleNode* Named(const std::vector<AccessibleNode>& nodes, const char* name, std::string_view role) {
  auto it = std::find_if(nodes.begin(), nodes.end(),
                         [&](const AccessibleNode& n) { return n.name == name && n.role == role; });
  return it == nodes.end() ? nullptr : &*it;
}

TEST(Accessibility, EveryControlIsReadWithItsRoleAndText) {
  CTestDlg dlg;
  dlg.m_strKey = "ab";
  RunModal(dlg, [&](DialogDriver&) {
    const auto tree = TestHooks::AccessibleTreeOf(dlg);
    ASSERT_FALSE(tree.empty());
    // The dialog itself comes first, under its caption.
    EXPECT_EQ(tree[0].name, "测试对话框");
    EXPECT_NE(Named(tree, "密钥:", "StaticText"), nullptr);
    EXPECT_NE(Named(tree, "左边的文字", "StaticText"), nullptr) << "the '&' prefix is not read";
    EXPECT_NE(Named(tree, "按钮", "Button"), nullptr);
    EXPECT_NE(Named(tree, "确定", "Button"), nullptr);
    EXPECT_NE(Named(tree, "命令", "MenuItem"), nullptr);
    EXPECT_NE(Named(tree, "其它", "MenuItem"), nullptr);
  });
}

TEST(Accessibility, AnEditBoxIsNamedByTheLabelOnItsRowAndTheyAreRelated) {
  CTestDlg dlg;
  dlg.m_strKey = "ab";
  RunModal(dlg, [&](DialogDriver&) {
    const AccessibleNode key = TestHooks::AccessibleControl(dlg, IDC_TEST_KEY);
    EXPECT_EQ(key.role, "EditableText");
    EXPECT_EQ(key.name, "密钥:");
    EXPECT_EQ(key.value, "ab");
    EXPECT_EQ(key.labelledBy, std::vector<CString>{"密钥:"});
    // Relations are listed by the name of the other node. The edit box takes its name from the
    // label, so both directions show the same text.
    EXPECT_EQ(TestHooks::AccessibleControl(dlg, IDC_TEST_LABEL).labelFor, std::vector<CString>{"密钥:"});
    // No static text on the second box's row: it stays unnamed rather than
    // taking the label of another row.
    const AccessibleNode text = TestHooks::AccessibleControl(dlg, IDC_TEST_TEXT);
    EXPECT_EQ(text.name, "");
    EXPECT_TRUE(text.labelledBy.empty());
  });
}

TEST(Accessibility, AStaticTextIsReadAsItNowStands) {
  CTestDlg dlg;
  RunModal(dlg, [&](DialogDriver&) {
    EXPECT_EQ(TestHooks::AccessibleControl(dlg, IDC_TEST_STATUS).name, "");
    dlg.m_staticStatus.SetWindowText("服务器开始工作...");
    EXPECT_EQ(TestHooks::AccessibleControl(dlg, IDC_TEST_STATUS).name, "服务器开始工作...");
    // Going back to empty must clear the name too; a reader that kept the last non-empty text
    // would fail here.
    dlg.m_staticStatus.SetWindowText("");
    EXPECT_EQ(TestHooks::AccessibleControl(dlg, IDC_TEST_STATUS).name, "");
  });
}

TEST(Accessibility, TheOpenSystemMenuIsInTheApplicationWithItsItems) {
  CTestDlg dlg;
  RunModal(dlg, [&](DialogDriver& d) {
    dlg.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, 0x0010, "关于(&A)...");
    EXPECT_EQ(Named(TestHooks::AccessibleApplication(), "关闭", "MenuItem"), nullptr) << "shown only when open";
    d.OpenSystemMenuByKey();
    const auto app = TestHooks::AccessibleApplication();
    const auto menu =
        std::find_if(app.begin(), app.end(), [](const AccessibleNode& n) { return n.role == "PopupMenu"; });
    ASSERT_NE(menu, app.end());
    // Depth 0 puts the popup at the top level of the application, not beneath the dialog that
    // opened it.
    EXPECT_EQ(menu->depth, 0);
    EXPECT_NE(Named(app, "关于(A)...", "MenuItem"), nullptr);
    // Chosen as a screen reader's user chooses it.
    EXPECT_TRUE(TestHooks::DoAccessibleAction("关于(A)...", "Press"));
  });
  // Just the chosen command is recorded: ending the dialog after the body returns adds no system
  // command of its own.
  EXPECT_EQ(dlg.m_sysCommands, std::vector<UINT>{0x0010});
}

TEST(Accessibility, AMessageBoxIsReadWithItsTextAndItsButton) {
  CTestDlg dlg;
  RunModal(dlg, [&](DialogDriver&) {
    int answer = 0;
    // The call opens the box, collects the nodes while it is up and sees it answered, so both the
    // snapshot and the answer are ready afterwards.
    const auto app = TestHooks::ReadMessageBox([&] { answer = AfxMessageBox("请先进行标准测试运算"); });
    EXPECT_NE(Named(app, "请先进行标准测试运算", "StaticText"), nullptr);
    EXPECT_NE(Named(app, "确定", "Button"), nullptr);
    EXPECT_EQ(answer, IDOK);
  });
}

}  // namespace
