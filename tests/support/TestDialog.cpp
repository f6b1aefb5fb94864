/*
 * Registers a menu and a dialog template, then records what reaches the dialog built on them. The
 * message map routes clicks, menu commands, timers and system commands to handlers that count or
 * list them, so a test can drive a widget and read the members afterwards.
 */
#include "tests/support/TestDialog.h"

namespace {

// An object at namespace scope, so the resources are handed over during static initialisation,
// ahead of the tests.
const ResourceRegistrar registrar([] {
  RegisterMenu({IDR_TEST_MENU, {{ID_TEST_COMMAND, "命令"}, {ID_TEST_COMMAND + 1, "其它"}}});
  RegisterDialogTemplate(
      {IDD_TEST,
       0,
       0,
       200,
       120,
       WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
       0,
       "测试对话框",
       "宋体",
       9,
       IDR_TEST_MENU,
       {
           {ControlKind::Static, IDC_TEST_LABEL, "密钥:", 5, 7, 40, 10, SS_CENTER},
           {ControlKind::Edit, IDC_TEST_KEY, nullptr, 50, 5, 80, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
           {ControlKind::Edit, IDC_TEST_TEXT, nullptr, 50, 25, 80, 14, WS_TABSTOP | ES_AUTOHSCROLL},
           {ControlKind::Static, IDC_TEST_WRAP, "左边&的文字", 5, 45, 60, 30, SS_LEFT},
           {ControlKind::Button, IDC_TEST_BUTTON, "按钮", 140, 5, 50, 14, WS_TABSTOP},
           {ControlKind::Button, IDOK, "确定", 140, 25, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
           {ControlKind::Static, IDC_TEST_STATUS, nullptr, 5, 80, 150, 10, SS_LEFTNOWORDWRAP},
       }});
});

}  // namespace

BEGIN_MESSAGE_MAP(CTestDlg, CDialog)
  ON_BN_CLICKED(IDC_TEST_BUTTON, OnButton)
  ON_COMMAND(ID_TEST_COMMAND, OnCommandItem)
  ON_WM_TIMER()
  ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

void CTestDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_TEST_STATUS, m_staticStatus);
  DDX_Text(pDX, IDC_TEST_KEY, m_strKey);
  // Follows the exchange of the same field directly, as MFC expects of a validation.
  DDV_MaxChars(pDX, m_strKey, 8);
  DDX_Text(pDX, IDC_TEST_TEXT, m_strText);
}

void CTestDlg::OnOK() {
  // Counted before the base class acts, so the press counts whether or not the dialog closes.
  ++m_oks;
  CDialog::OnOK();
}

void CTestDlg::OnButton() { ++m_clicks; }
void CTestDlg::OnCommandItem() { ++m_commands; }

void CTestDlg::OnTimer(UINT nIDEvent) {
  m_timers.push_back(nIDEvent);
  CDialog::OnTimer(nIDEvent);
}

void CTestDlg::OnSysCommand(UINT nID, LPARAM lParam) {
  m_sysCommands.push_back(nID);
  // With the flag off the command is still recorded, but goes no further.
  if (m_passSysCommands) CDialog::OnSysCommand(nID, lParam);
}
