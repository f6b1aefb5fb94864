/*
 * Sends messages straight to windows that are never created and logs which handler answers. The
 * lookup begins in the map of the most derived class, goes on through its base maps and, for a
 * command no window map lists, ends at the application object. Both tests clear the shared log
 * before sending.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/Afx.h"

namespace {

std::vector<const char*> g_calls;

class CBaseWnd : public CWnd {
 public:
  afx_msg void OnFirst() { g_calls.push_back("base first"); }
  afx_msg void OnSecond() { g_calls.push_back("base second"); }
  afx_msg void OnTimer(UINT nIDEvent) {
    g_calls.push_back(nIDEvent == 1 ? "base timer 1" : "base timer");
    CWnd::OnTimer(nIDEvent);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
  ON_COMMAND(100, OnFirst)
  ON_COMMAND(101, OnSecond)
  ON_WM_TIMER()
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
 public:
  // Not virtual: it hides the base handler, and it is the entry for 100 in this class's map that
  // makes the message reach it.
  afx_msg void OnFirst() { g_calls.push_back("derived first"); }
  DECLARE_MESSAGE_MAP()
};

// Naming CBaseWnd here links the two maps. Command 101 and the timer have no entry in this one and
// are found there.
BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
  ON_COMMAND(100, OnFirst)
END_MESSAGE_MAP()

class CTestApp : public CWinApp {
 public:
  afx_msg void OnHelpCommand() { g_calls.push_back("app help"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
  ON_COMMAND(ID_HELP, OnHelpCommand)
END_MESSAGE_MAP()

TEST(MessageMap, TheMostDerivedEntryWinsAndTheBaseMapTakesTheRest) {
  g_calls.clear();
  CDerivedWnd wnd;
  wnd.SendMessage(WM_COMMAND, MAKEWPARAM(100, 0), 0);
  // BN_CLICKED is 0, so a button click and a menu command match the same ON_COMMAND entry.
  wnd.SendMessage(WM_COMMAND, MAKEWPARAM(101, BN_CLICKED), 0);
  wnd.SendMessage(WM_TIMER, 1, 0);
  wnd.SendMessage(WM_COMMAND, MAKEWPARAM(100, 5), 0);  // another notification: no entry
  wnd.SendMessage(WM_COMMAND, MAKEWPARAM(102, 0), 0);  // no entry anywhere
  EXPECT_EQ(g_calls, (std::vector<const char*>{"derived first", "base second", "base timer 1"}));
}

TEST(MessageMap, CommandsAWindowLeavesGoToTheApplication) {
  g_calls.clear();
  // Constructing the object makes it the current application, which the assertion confirms before
  // the command is sent.
  CTestApp app;
  ASSERT_EQ(AfxGetApp(), &app);
  CDerivedWnd wnd;
  // The command id travels in the low 16 bits of wParam, hence the cast to WORD.
  wnd.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_HELP), 0), 0);
  EXPECT_EQ(g_calls, (std::vector<const char*>{"app help"}));
}

}  // namespace
