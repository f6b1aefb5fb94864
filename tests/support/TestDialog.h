/*
 * Declares the ids and the dialog class that tests use to press, type and choose, with public
 * counters and lists to check the outcome.
 */
#pragma once
// A dialog of every control kind, for driving the platform through its widgets.

#include <vector>

#include "platform/Afx.h"

constexpr UINT IDD_TEST = 9001;
constexpr int IDC_TEST_LABEL = 2001;
constexpr int IDC_TEST_KEY = 2002;
constexpr int IDC_TEST_TEXT = 2003;
constexpr int IDC_TEST_WRAP = 2004;
constexpr int IDC_TEST_BUTTON = 2005;
constexpr int IDC_TEST_STATUS = 2006;
// The menu's second item uses this id plus one, so that number is taken too.
constexpr UINT ID_TEST_COMMAND = 33001;
constexpr UINT IDR_TEST_MENU = 9002;

class CTestDlg : public CDialog {
 public:
  CTestDlg() : CDialog(IDD_TEST) {}

  CString m_strKey;
  CString m_strText;
  CStatic m_staticStatus;
  int m_clicks = 0;
  int m_commands = 0;
  // Timer ids in order of arrival, one entry for each tick.
  std::vector<UINT_PTR> m_timers;
  std::vector<UINT> m_sysCommands;
  bool m_passSysCommands = true;
  int m_oks = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  afx_msg void OnButton();
  afx_msg void OnCommandItem();
  afx_msg void OnTimer(UINT nIDEvent);
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
};
