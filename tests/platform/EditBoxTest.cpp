/*
 * Types and pastes into the dialog's edit boxes to check the byte limit and the restriction to
 * code page 936, then checks how message boxes are recorded. The limit counts bytes, so a Chinese
 * character uses two of the eight, and one that does not fit whole is refused. Text set by the
 * program is not cut; it is caught later by the data exchange. The message box handler is shared
 * by the process, so tests that record boxes reset it at the end.
 */
#include <gtest/gtest.h>

#include "platform/testing/TestHooks.h"
#include "tests/support/TestDialog.h"

namespace {

using TestHooks::DialogDriver;
using TestHooks::RunModal;

struct TypingCase {
  const char* name;
  std::vector<std::u8string> keys;  // typed in this order
  const char* expected;             // code page 936
};

TEST(EditBox, AKeyBoxTakesAtMostEightBytesOfCodePage936) {
  const TypingCase cases[] = {
      {"ninth byte", {u8"123456789"}, "12345678"},
      {"four double-byte characters", {u8"中文字中", u8"a"}, "中文字中"},
      {"double-byte after seven bytes", {u8"1234567", u8"中", u8"8"}, "12345678"},
      {"second double-byte after three of them", {u8"中文字", u8"a", u8"中"}, "中文字a"},
      {"second double-byte after three bytes", {u8"abc", u8"中", u8"文", u8"字"}, "abc中文"},
      {"characters outside code page 936", {u8"a\u0E01\U0001F600b"}, "ab"},
  };
  for (const TypingCase& c : cases) {
    CTestDlg dlg;
    RunModal(dlg, [&](DialogDriver& d) {
      for (const std::u8string& keys : c.keys) d.Type(IDC_TEST_KEY, keys);
      EXPECT_EQ(d.Text(IDC_TEST_KEY), c.expected) << c.name;
      EXPECT_EQ(d.Control(IDC_TEST_KEY).maxBytes, 8);
    });
  }
}

TEST(EditBox, APasteIsCutBackToTheLimit) {
  CTestDlg dlg;
  RunModal(dlg, [&](DialogDriver& d) {
    d.Type(IDC_TEST_KEY, u8"中");
    d.Paste(IDC_TEST_KEY, u8"文abcdefg");
    // 中文 takes four bytes, which leaves room for "abcd"; the rest of the paste is dropped.
    EXPECT_EQ(d.Text(IDC_TEST_KEY), "中文abcd");
    d.Clear(IDC_TEST_KEY);
    d.Paste(IDC_TEST_KEY, u8"1234567中");
    // The cut falls between characters: half of 中 would fit, but the box stops at seven bytes.
    EXPECT_EQ(d.Text(IDC_TEST_KEY), "1234567");
  });
}

TEST(EditBox, BoxesWithoutALimitStillRefuseWhatCodePage936Lacks) {
  CTestDlg dlg;
  RunModal(dlg, [&](DialogDriver& d) {
    d.Type(IDC_TEST_TEXT, u8"长文字\u0E01 0123456789abcdef\U0001F600!");
    EXPECT_EQ(d.Text(IDC_TEST_TEXT), "长文字 0123456789abcdef!");
    EXPECT_EQ(d.Control(IDC_TEST_TEXT).maxBytes, -1);
  });
}

TEST(EditBox, ALongerSavedTextFailsTheExchange) {
  // Installed before the dialog runs, so the warnings of the failing exchange are answered and
  // kept instead of waiting for a user.
  TestHooks::RecordMessageBoxes();
  CTestDlg dlg;
  dlg.m_strKey = "123456789";
  RunModal(dlg, [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(IDC_TEST_KEY), "123456789");
    d.Type(IDC_TEST_KEY, u8"x");  // typing cannot lengthen it
    EXPECT_EQ(d.Text(IDC_TEST_KEY), "123456789");
    // Moves the focus away first, so the check below shows that the failed exchange brought it
    // back to the offending box.
    d.Click(IDC_TEST_TEXT);
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    EXPECT_EQ(d.FocusedId(), IDC_TEST_KEY);
    d.PressEnter();  // OnOK: the exchange fails, the dialog stays
    EXPECT_TRUE(dlg.IsRunningModal());
  });
  // One box from the direct UpdateData and one from OnOK; showing the overlong text at the start
  // raised none.
  EXPECT_EQ(TestHooks::RecordedMessageBoxes().size(), 2u);
  TestHooks::SetMessageBoxHandler({});
}

TEST(MessageBox, TheHandlerAnswersAndSeesTextTypeAndHelpId) {
  TestHooks::RecordMessageBoxes();
  EXPECT_EQ(AfxMessageBox("2个密钥长度不是16个字符!", MB_OK, 0), IDOK);
  ASSERT_EQ(TestHooks::RecordedMessageBoxes().size(), 1u);
  const auto& call = TestHooks::RecordedMessageBoxes()[0];
  EXPECT_EQ(call.text, "2个密钥长度不是16个字符!");
  EXPECT_EQ(call.type, MB_OK);
  EXPECT_EQ(call.helpId, 0u);
  TestHooks::SetMessageBoxHandler({});
}

}  // namespace
