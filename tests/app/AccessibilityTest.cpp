// Each window as a screen reader reads it: every text a sighted user sees,
// and each edit box named by the label on its row.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/AboutDlg.h"
#include "app/HybridDlg.h"
#include "app/KeyTransportDlg.h"
#include "app/VelantrixDlg.h"
#include "app/resource.h"
#include "platform/testing/AccessibleTree.h"
#include "platform/testing/TestHooks.h"
#include "tests/support/DialogTest.h"
#include "tests/support/FixedKeySet.h"

namespace {

using TestHooks::AccessibleNode;
using TestHooks::DialogDriver;
using TestHooks::RunModal;

// Role and name must both match exactly, on one node anywhere in the tree. Two controls with the
// same role and text are therefore satisfied by a single node.
bool Has(const std::vector<AccessibleNode>& tree, const char* role, const CString& name) {
  return std::any_of(tree.begin(), tree.end(),
                     [&](const AccessibleNode& n) { return n.role == role && n.name == name; });
}

using Window = std::function<std::unique_ptr<CDialog>()>;
// Gives back a factory instead of a window, so that a case table can be set up first and each
// window is built when its case runs.
template <class Dialog>
Window Make() {
  return [] {
    auto dialog = std::make_unique<Dialog>();
    // The check is made at compile time: a dialog class with an m_keys member starts with the
    // fixed key set, and one without it, which could not compile the assignment, skips it.
    if constexpr (requires { dialog->m_keys; }) dialog->m_keys = FixedKeySet();
    return dialog;
  };
}

class AccessibilityTest : public DialogTest {};

// Runs each window modally and looks its edit boxes up by control id, so a failure names the
// window and the box.
TEST_F(AccessibilityTest, EachBoxIsNamedByTheLabelOnItsRow) {
  const struct {
    const char* window;
    Window make;
    std::vector<std::pair<int, CString>> boxes;
  } cases[] = {
      {"main window",
       Make<CVelantrixDlg>(),
       {{IDC_EDIT_K, "私约K:"}, {IDC_EDIT_X, "公约X坐标:"}, {IDC_EDIT_Y, "公约Y坐标:"}}},
      {"key distribution", Make<CKeyTransportDlg>(), {{IDC_USER1, "请输入用户名称:"}, {IDC_USER2, "请输入用户名称:"}}},
      {"hybrid",
       Make<CHybridDlg>(),
       {{IDC_KEY1, "请输入密钥1:"},
        {IDC_KEY2, "请输入密钥2:"},
        {IDC_PLAINTEXT, "需要加密内容"},
        {IDC_KEY1_ENCRYPTED, "ECC加密密钥1内容"},
        {IDC_KEY1_DECRYPTED, "ECC解密密钥1内容"},
        {IDC_KEY2_ENCRYPTED, "ECC加密密钥2内容"},
        {IDC_KEY2_DECRYPTED, "ECC解密密钥2内容"},
        {IDC_CIPHER_HEX, "3Des加密后内容"},
        {IDC_DECRYPTED, "3Des解密后内容"}}},
  };
  for (const auto& c : cases) {
    const auto dialog = c.make();
    RunModal(*dialog, [&](DialogDriver&) {
      for (const auto& [id, label] : c.boxes) {
        const AccessibleNode box = TestHooks::AccessibleControl(*dialog, id);
        EXPECT_EQ(box.role, "EditableText") << c.window << " " << id;
        EXPECT_EQ(box.name, label) << c.window << " " << id;
        // A name alone could have been set directly on the box. This also requires exactly one
        // labelling control, carrying the same text.
        EXPECT_EQ(box.labelledBy, std::vector<CString>{label}) << c.window << " " << id;
      }
    });
  }
}

// What the driver sees drawn, the accessibility tree holds: every static
// text, button and menu item by its text.
TEST_F(AccessibilityTest, EveryShownTextIsInTheTree) {
  // The About box reads as a message box does: all its lines when it opens.
  const struct {
    const char* window;
    Window make;
    const char* role;
  } cases[] = {
      {"main window", Make<CVelantrixDlg>(), "Dialog"},
      {"key distribution", Make<CKeyTransportDlg>(), "Dialog"},
      {"hybrid", Make<CHybridDlg>(), "Dialog"},
      {"about", Make<CAboutDlg>(), "AlertMessage"},
  };
  for (const auto& c : cases) {
    const auto dialog = c.make();
    RunModal(*dialog, [&](DialogDriver& d) {
      const auto tree = TestHooks::AccessibleTreeOf(*dialog);
      // The root is read as tree[0] below, so an empty tree has to end the checks here.
      ASSERT_FALSE(tree.empty());
      EXPECT_EQ(tree[0].name, d.Caption()) << c.window;
      EXPECT_EQ(tree[0].role, c.role) << c.window;
      // The driver's list of controls is the reference and the tree is searched for each entry, so
      // a control missing from the tree fails while extra nodes in the tree do not.
      for (const TestHooks::ControlInfo& control : d.Controls()) {
        // The empty statics are where results appear: notifications.
        const char* role = control.className == "Static"   ? (control.text.IsEmpty() ? "Notification" : "StaticText")
                           : control.className == "Button" ? "Button"
                                                           : nullptr;
        // Classes other than Static and Button, such as the edit boxes and the icon, have no role
        // here and are passed over.
        if (!role) continue;
        EXPECT_TRUE(Has(tree, role, control.text)) << c.window << " " << control.text;
      }
      for (const TestHooks::MenuItemInfo& item : d.MenuBarItems())
        EXPECT_TRUE(Has(tree, "MenuItem", item.text)) << c.window << " " << item.text;
      // A window without menu items, for which the loop above did nothing, is not asked for a menu
      // bar.
      if (!d.MenuBarItems().empty()) {
        EXPECT_TRUE(Has(tree, "MenuBar", "菜单栏")) << c.window;
      }
    });
  }
}

// The results are notifications, which a screen reader speaks when they are
// shown (atspi_e2e.sh hears the event) while the focus stays where it was.
TEST_F(AccessibilityTest, TheStatusLineAndTransferMessageAreNotificationsReadWhenTheyAppear) {
  CKeyTransportDlg dialog;
  dialog.m_keys = FixedKeySet();
  RunModal(dialog, [&](DialogDriver& d) {
    d.Type(IDC_USER1, u8"张三");
    d.Type(IDC_USER2, u8"李四");
    d.Click(IDC_START_TRANSFER);
    // Taken after the click, which may itself move the focus; the comparison at the end then
    // covers just what the timers do.
    const int focus = d.FocusedId();
    EXPECT_EQ(TestHooks::AccessibleControl(dialog, IDC_SERVER_STATUS).name, "");
    // The fixture has switched to manual timers, so time passes by these calls alone: the first
    // 1000 ms bring the status line and the next 1000 ms the transfer message.
    TestHooks::AdvanceTimers(1000);
    EXPECT_EQ(TestHooks::AccessibleControl(dialog, IDC_SERVER_STATUS).name, "服务器开始工作...");
    TestHooks::AdvanceTimers(1000);
    const CString message = d.Text(IDC_TRANSFER_TEXT);
    // The second box names the owner of the public key and the first its receiver, so the typed
    // names appear in reverse order in the message.
    EXPECT_NE(message.Find("传输用户李四公钥至用户张三"), -1) << message;
    for (int id : {IDC_SERVER_STATUS, IDC_TRANSFER_TEXT}) {
      const AccessibleNode node = TestHooks::AccessibleControl(dialog, id);
      EXPECT_EQ(node.role, "Notification") << id;
      EXPECT_EQ(node.name, d.Text(id)) << id;
    }
    EXPECT_EQ(d.FocusedId(), focus);
  });
}

// The two boxes share their visible label; their descriptions tell the
// receiver from the sender.
TEST_F(AccessibilityTest, TheTwoUserBoxesAreToldApartByTheirDescriptions) {
  // The key set is left alone, since the descriptions are read without starting a transfer.
  CKeyTransportDlg dialog;
  RunModal(dialog, [&](DialogDriver&) {
    const AccessibleNode first = TestHooks::AccessibleControl(dialog, IDC_USER1);
    const AccessibleNode second = TestHooks::AccessibleControl(dialog, IDC_USER2);
    EXPECT_EQ(first.name, "请输入用户名称:");
    EXPECT_EQ(second.name, "请输入用户名称:");
    // A part of the description is enough here and below, so its wording can change around the
    // words for first or second user and for receiving or sending.
    EXPECT_NE(first.description.Find("第一个用户"), -1) << first.description;
    EXPECT_NE(first.description.Find("接收"), -1) << first.description;
    EXPECT_NE(second.description.Find("第二个用户"), -1) << second.description;
    EXPECT_NE(second.description.Find("发送"), -1) << second.description;
  });
}

// The system menu opens on its first item; Close carries Alt+F4 as its key,
// not in its name.
TEST_F(AccessibilityTest, TheSystemMenuOpensOnItsFirstItemWithItsShortcutsAsKeys) {
  CVelantrixDlg dialog;
  RunModal(dialog, [&](DialogDriver& d) {
    d.OpenSystemMenuByKey();
    ASSERT_TRUE(d.IsSystemMenuOpen());
    std::vector<AccessibleNode> items;  // those of the pop-up
    bool inPopup = false;
    // The whole application comes as one flat list with depths. A node of depth 0 starts a new
    // top-level window, and the flag holds until the next one. With Dialog (0), MenuItem (1),
    // PopupMenu (0), MenuItem (1), just the last is kept, so the items of the window's own menu
    // bar stay out.
    for (const AccessibleNode& node : TestHooks::AccessibleApplication()) {
      if (node.depth == 0) inPopup = node.role == "PopupMenu";
      if (inPopup && node.role == "MenuItem") items.push_back(node);
    }
    std::vector<CString> focused;
    for (const AccessibleNode& item : items)
      if (item.focused) focused.push_back(item.name);
    // Comparing whole lists checks two things at once: that one item has the focus, and that it is
    // this one.
    EXPECT_EQ(focused, std::vector<CString>{"移动(M)"});
    const auto close = std::find_if(items.begin(), items.end(), [](const AccessibleNode& n) { return n.name == "关闭(C)"; });
    // The iterator is dereferenced next, which needs an item to have been found.
    ASSERT_NE(close, items.end());
    EXPECT_EQ(close->keys, std::vector<std::string>{"Alt+F4"});
    // Menu texts conventionally put the shortcut after a tab, so a tab left in a name would mean
    // that the shortcut is read out as part of it.
    for (const AccessibleNode& item : items) EXPECT_EQ(item.name.Find('\t'), -1) << item.name;
  });
}

TEST_F(AccessibilityTest, TheStandardTestsNoticeIsReadWithItsButton) {
  CHybridDlg dialog;  // no keys yet
  RunModal(dialog, [&](DialogDriver& d) {
    // The click is handed over as a function because the message box is modal: its nodes have to
    // be read while it is open, before the click returns.
    const auto app = TestHooks::ReadMessageBox([&] { d.Click(IDC_ENCRYPT_KEYS); });
    EXPECT_TRUE(Has(app, "Button", "确定"));
    // Has compares whole names; the notice is longer than the phrase sought, so this looks for the
    // phrase inside a static text.
    const bool noticeRead = std::any_of(app.begin(), app.end(), [](const AccessibleNode& n) {
      return n.role == "StaticText" && n.name.Find("标准测试运算") >= 0;
    });
    EXPECT_TRUE(noticeRead);
  });
}

}  // namespace
