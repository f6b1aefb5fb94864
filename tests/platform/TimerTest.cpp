/*
 * Checks when timers fire, how they are replaced and that they stop with their dialog. The
 * TimerTest cases use a manual clock: time moves only through AdvanceTimers, so periods of seconds
 * take no real waiting and the results are exact. The last test leaves that clock off and lets a
 * real timer end the dialog from within its modal loop.
 */
#include <gtest/gtest.h>

#include "platform/testing/TestHooks.h"
#include "tests/support/TestDialog.h"

namespace {

using TestHooks::AdvanceTimers;
using TestHooks::DialogDriver;
using TestHooks::RunModal;

class CEndingDlg : public CTestDlg {
 protected:
  BOOL OnInitDialog() override {
    CTestDlg::OnInitDialog();
    // Set after the base initialisation, when the window the timer belongs to is ready.
    SetTimer(7, 10, nullptr);
    return TRUE;
  }
  afx_msg void OnTimer(UINT nIDEvent) {
    m_timers.push_back(nIDEvent);
    EndDialog(IDOK);
  }
  DECLARE_MESSAGE_MAP()
};

// The entry is needed because OnTimer is not virtual. Without it the base class would handle the
// timer, nothing would call EndDialog and DoModal would not return.
BEGIN_MESSAGE_MAP(CEndingDlg, CTestDlg)
  ON_WM_TIMER()
END_MESSAGE_MAP()

class TimerTest : public testing::Test {
 protected:
  void SetUp() override { TestHooks::UseManualTimers(true); }
  // The switch is global, so it is put back for tests that rely on real timers.
  void TearDown() override { TestHooks::UseManualTimers(false); }
};

TEST_F(TimerTest, ATimerFiresEachPeriodUntilKilled) {
  CTestDlg dlg;
  RunModal(dlg, [&](DialogDriver&) {
    EXPECT_EQ(dlg.SetTimer(1, 1000, nullptr), 1u);
    AdvanceTimers(999);
    EXPECT_TRUE(dlg.m_timers.empty());
    AdvanceTimers(1);
    EXPECT_EQ(dlg.m_timers, (std::vector<UINT_PTR>{1}));
    AdvanceTimers(2000);
    // The further 2000 ms bring the firings at 2000 and 3000, three in all.
    EXPECT_EQ(dlg.m_timers.size(), 3u);
    EXPECT_TRUE(dlg.KillTimer(1));
    // A second kill finds no timer and says so by returning false.
    EXPECT_FALSE(dlg.KillTimer(1));
    AdvanceTimers(5000);
    EXPECT_EQ(dlg.m_timers.size(), 3u);
  });
}

TEST_F(TimerTest, SettingAnIdAgainStartsItOver) {
  CTestDlg dlg;
  RunModal(dlg, [&](DialogDriver&) {
    dlg.SetTimer(1, 1000, nullptr);
    AdvanceTimers(500);
    // Moves the due time from 1000 to 1500. The next 999 ms end at 1499, past the old due time, so
    // a firing there would reveal that the first timer was still running.
    dlg.SetTimer(1, 1000, nullptr);
    AdvanceTimers(999);
    EXPECT_TRUE(dlg.m_timers.empty());
    AdvanceTimers(1);
    EXPECT_EQ(dlg.m_timers, (std::vector<UINT_PTR>{1}));
  });
}

TEST_F(TimerTest, TimersFireInTimeOrder) {
  CTestDlg dlg;
  RunModal(dlg, [&](DialogDriver&) {
    // The timer with the longer period is set first, so the expected order cannot come from the
    // order of setting alone.
    dlg.SetTimer(2, 1500, nullptr);
    dlg.SetTimer(1, 1000, nullptr);
    AdvanceTimers(3000);
    // 1000, 1500, 2000, then at 3000 both: the one set first goes first.
    EXPECT_EQ(dlg.m_timers, (std::vector<UINT_PTR>{1, 2, 1, 2, 1}));
  });
}

TEST_F(TimerTest, TimersEndWithTheDialog) {
  CTestDlg dlg;
  RunModal(dlg, [&](DialogDriver&) {
    dlg.SetTimer(1, 1000, nullptr);
    dlg.SetTimer(2, 1000, nullptr);
    EXPECT_EQ(TestHooks::RunningTimerCount(), 2);
  });
  EXPECT_EQ(TestHooks::RunningTimerCount(), 0);
  AdvanceTimers(5000);
  EXPECT_TRUE(dlg.m_timers.empty());
}

// With no modal handler: the real modal loop and a Qt timer, whose handler ends the dialog.
TEST(RealTimer, ArrivesThroughTheModalLoop) {
  TestHooks::SetModalHandler({});
  CEndingDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // A single entry: the timer did not fire again after its handler had ended the dialog.
  EXPECT_EQ(dlg.m_timers, (std::vector<UINT_PTR>{7}));
  EXPECT_EQ(TestHooks::RunningTimerCount(), 0);
}

}  // namespace
