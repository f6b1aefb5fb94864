/*
 * Drives the key transport dialog through its two name boxes and its start button and checks the
 * status and the message it shows. A press starts timer 1; after 1000 ms that brings the status
 * and timer 2 follows, which brings the message 1000 ms later. The tests move time with
 * AdvanceTimers, so a due time can be checked one millisecond before it and exactly on it. The
 * dialog works on its own m_keys, which a test fills before the run unless it wants the text for
 * missing keys.
 */
#include <string>

#include "app/KeyTransportDlg.h"
#include "engine/IntCodecs.h"
#include "lessons/ProgramTexts.h"
#include "platform/testing/TestHooks.h"
#include "tests/support/DialogTest.h"
#include "tests/support/FixedKeySet.h"

using TestHooks::DialogDriver;
using TestHooks::RunModal;

namespace {

const CString ServerWorking = "服务器开始工作...";

// Both keys in the message are those of user2; user1 is only named as the receiver.
CString ExpectedMessage(const CString& user1, const CString& user2, const EccKeySet& keys) {
  return CString("传输用户") + user2 + "公钥至用户" + user1 + " : 公钥X坐标为:" + CString(DisplayDigits(&keys.Kx)) +
         ",公钥Y坐标为:" + CString(DisplayDigits(&keys.Ky)) + " ;传输用户" + user2 +
         "私钥: " + CString(DisplayDigits(&keys.k));
}

class KeyTransportDlgTest : public DialogTest {
 protected:
  CKeyTransportDlg m_dialog;
  void SetUp() override {
    DialogTest::SetUp();
    m_dialog.m_keys = FixedKeySet();
  }
};

TEST_F(KeyTransportDlgTest, StatusAndMessageAreTimedFromTheLastPress) {
  RunModal(m_dialog, [](DialogDriver& d) {
    d.Type(IDC_USER1, u8"张三");
    d.Type(IDC_USER2, u8"王五");
    d.Click(IDC_START_TRANSFER);
    TestHooks::AdvanceTimers(500);
    d.Clear(IDC_USER2);
    d.Type(IDC_USER2, u8"李四");
    d.Click(IDC_START_TRANSFER);
    // Without the restart the first press would bring the status at 1000, inside this step. The
    // second press at 500 moves it to 1500 and the message to 2500.
    TestHooks::AdvanceTimers(999);  // 1499 after the first press
    EXPECT_EQ(d.Text(IDC_SERVER_STATUS), "");
    TestHooks::AdvanceTimers(1);
    EXPECT_EQ(d.Text(IDC_SERVER_STATUS), ServerWorking);
    EXPECT_EQ(d.Text(IDC_TRANSFER_TEXT), "");
    TestHooks::AdvanceTimers(999);
    EXPECT_EQ(d.Text(IDC_TRANSFER_TEXT), "");
    TestHooks::AdvanceTimers(1);
    EXPECT_EQ(d.Text(IDC_TRANSFER_TEXT), ExpectedMessage("张三", "李四", FixedKeySet()));
    EXPECT_EQ(TestHooks::RunningTimerCount(), 0);
    // Nothing more arrives: one status, one message.
    d.Clear(IDC_USER1);
    TestHooks::AdvanceTimers(5000);
    EXPECT_EQ(d.Text(IDC_TRANSFER_TEXT), ExpectedMessage("张三", "李四", FixedKeySet()));
  });
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(KeyTransportDlgTest, EmptyNamesLeaveTheirPlacesEmpty) {
  struct Case {
    const char8_t* user1;
    const char8_t* user2;
    CString expected1;
    CString expected2;
  };
  const Case cases[] = {
      {u8"", u8"李四", "", "李四"},
      {u8"张三", u8"", "张三", ""},
      {u8"", u8"", "", ""},
  };
  for (const Case& c : cases) {
    // A new dialog for each case keeps out the names and message of the case before; it needs its
    // own keys because SetUp fills only m_dialog.
    CKeyTransportDlg dialog;
    dialog.m_keys = FixedKeySet();
    RunModal(dialog, [&c](DialogDriver& d) {
      d.Type(IDC_USER1, c.user1);
      d.Type(IDC_USER2, c.user2);
      d.Click(IDC_START_TRANSFER);
      TestHooks::AdvanceTimers(2000);
      EXPECT_EQ(d.Text(IDC_TRANSFER_TEXT), ExpectedMessage(c.expected1, c.expected2, FixedKeySet()))
          << reinterpret_cast<const char*>(d.TextUtf8(IDC_TRANSFER_TEXT).c_str());
    });
  }
}

// The public key is computed again from the copy, so a copy whose Kx and Ky
// were spoiled still shows the true coordinates.
TEST_F(KeyTransportDlgTest, MessageRecomputesThePublicKey) {
  mp_zero(&m_dialog.m_keys.Kx);
  mp_zero(&m_dialog.m_keys.Ky);
  RunModal(m_dialog, [](DialogDriver& d) {
    d.Type(IDC_USER1, u8"A");
    d.Type(IDC_USER2, u8"B");
    d.Click(IDC_START_TRANSFER);
    TestHooks::AdvanceTimers(2000);
    EXPECT_EQ(d.Text(IDC_TRANSFER_TEXT), ExpectedMessage("A", "B", FixedKeySet()));
  });
  // The recomputed point is stored in the dialog's own m_keys, so the zeroed coordinates are whole
  // again after the run.
  EXPECT_EQ(mp_cmp(&m_dialog.m_keys.Kx, &FixedKeySet().Kx), MP_EQ);
  EXPECT_EQ(mp_cmp(&m_dialog.m_keys.Ky, &FixedKeySet().Ky), MP_EQ);
}

// A press while the server works restarts timer 1 only: the running timer 2
// shows the new names, then the status and the message come again.
TEST_F(KeyTransportDlgTest, PressWhileTheServerWorks) {
  RunModal(m_dialog, [this](DialogDriver& d) {
    d.Type(IDC_USER1, u8"甲");
    d.Type(IDC_USER2, u8"乙");
    d.Click(IDC_START_TRANSFER);
    TestHooks::AdvanceTimers(1500);
    d.Clear(IDC_USER1);
    d.Type(IDC_USER1, u8"丙");
    d.Click(IDC_START_TRANSFER);
    // Timer 2 was started at 1000, so it is due at 2000 whatever the press at 1500 does to timer
    // 1.
    TestHooks::AdvanceTimers(500);  // timer 2 fires
    EXPECT_EQ(d.Text(IDC_TRANSFER_TEXT), ExpectedMessage("丙", "乙", FixedKeySet()));
    EXPECT_EQ(TestHooks::RunningTimerCount(), 1);  // timer 1, due at 2500
    // The second message will equal the first, so the text is emptied to show that it is written
    // again.
    m_dialog.m_staticTransfer.SetWindowText("");
    TestHooks::AdvanceTimers(1499);  // the status again at 2500
    EXPECT_EQ(d.Text(IDC_TRANSFER_TEXT), "");
    TestHooks::AdvanceTimers(1);  // 3500
    EXPECT_EQ(d.Text(IDC_TRANSFER_TEXT), ExpectedMessage("丙", "乙", FixedKeySet()));
    EXPECT_EQ(TestHooks::RunningTimerCount(), 0);
  });
}

TEST_F(KeyTransportDlgTest, OtherTimerIdsChangeNothing) {
  RunModal(m_dialog, [this](DialogDriver& d) {
    d.Type(IDC_USER1, u8"张三");
    // The messages are sent directly, with no timer running, so the dialog has to tell its timers
    // apart by id alone.
    m_dialog.SendMessage(WM_TIMER, 3);
    m_dialog.SendMessage(WM_TIMER, 0);
    EXPECT_EQ(d.Text(IDC_SERVER_STATUS), "");
    EXPECT_EQ(d.Text(IDC_TRANSFER_TEXT), "");
    EXPECT_EQ(TestHooks::RunningTimerCount(), 0);
  });
}

TEST_F(KeyTransportDlgTest, ClosingEndsBothTimers) {
  RunModal(m_dialog, [](DialogDriver& d) {
    d.Click(IDC_START_TRANSFER);
    TestHooks::AdvanceTimers(1500);
    d.Click(IDC_START_TRANSFER);
    // The press at 1500 starts timer 1 while timer 2 still waits for 2000, the state in which
    // closing has two timers to end.
    EXPECT_EQ(TestHooks::RunningTimerCount(), 2);
    d.PressEscape();
  });
  EXPECT_EQ(TestHooks::RunningTimerCount(), 0);
  // Goes past both due times, 2000 and 2500, so a timer left behind would come due after the
  // dialog has closed.
  TestHooks::AdvanceTimers(3000);
}

TEST_F(KeyTransportDlgTest, BeforeTheFirstStandardTestAsksForIt) {
  CKeyTransportDlg dialog;  // a key set that holds no values
  RunModal(dialog, [](DialogDriver& d) {
    d.Type(IDC_USER1, u8"张三");
    d.Type(IDC_USER2, u8"李四");
    d.Click(IDC_START_TRANSFER);
    TestHooks::AdvanceTimers(1000);
    // Missing keys do not hold back the status; they show only when timer 2 brings the message.
    EXPECT_EQ(d.Text(IDC_SERVER_STATUS), ServerWorking);
    TestHooks::AdvanceTimers(1000);
    EXPECT_EQ(d.Text(IDC_TRANSFER_TEXT), KeysNotMadeText);
  });
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(KeyTransportDlgTest, TemplateAndBindings) {
  RunModal(m_dialog, [](DialogDriver& d) {
    EXPECT_EQ(d.Caption(), "密钥传输模拟");
    EXPECT_TRUE(d.FontHasGlyphs(u8"请输入用户名称开始传输服务器工作"));
    std::vector<int> ids;
    for (const TestHooks::ControlInfo& c : d.Controls()) ids.push_back(c.id);
    // The ids are compared as an ordered list because both labels share IDC_STATIC and cannot be
    // told apart by id.
    EXPECT_EQ(ids, (std::vector<int>{IDC_STATIC, IDC_USER1, IDC_STATIC, IDC_USER2, IDC_START_TRANSFER,
                                     IDC_TRANSFER_TEXT, IDC_SERVER_STATUS}));
    EXPECT_FALSE(d.Control(IDC_START_TRANSFER).defaultButton);
    EXPECT_TRUE(d.Control(IDC_TRANSFER_TEXT).wordWrap);
    for (int id : {IDC_USER1, IDC_USER2}) {
      const TestHooks::ControlInfo box = d.Control(id);
      EXPECT_TRUE(box.border && box.tabStop && box.autoHScroll);
      EXPECT_EQ(box.maxBytes, -1);
    }
  });
}

}  // namespace
