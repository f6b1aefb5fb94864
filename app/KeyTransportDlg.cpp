/*
 * Plays the key distribution as a chain of two timers: the button reads the user names and starts
 * the first, which shows the server status and starts the second, which shows the transfer
 * message. The opener must fill m_keys before the dialog runs; without values the last step shows
 * a notice instead.
 */
#include "app/KeyTransportDlg.h"

#include "lessons/ProgramTexts.h"
#include "lessons/TransferMessage.h"

namespace {

constexpr UINT_PTR ServerTimer = 1;
constexpr UINT_PTR TransferTimer = 2;
constexpr UINT StepMilliseconds = 1000;

}  // namespace

CKeyTransportDlg::CKeyTransportDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CKeyTransportDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SERVER_STATUS, m_staticStatus);
  DDX_Control(pDX, IDC_TRANSFER_TEXT, m_staticTransfer);
  DDX_Text(pDX, IDC_USER1, m_strUser1);
  DDX_Text(pDX, IDC_USER2, m_strUser2);
}

BEGIN_MESSAGE_MAP(CKeyTransportDlg, CDialog)
  ON_BN_CLICKED(IDC_START_TRANSFER, OnStartTransfer)
  ON_WM_TIMER()
END_MESSAGE_MAP()

void CKeyTransportDlg::OnStartTransfer() {
  UpdateData(TRUE);
  SetTimer(ServerTimer, StepMilliseconds, nullptr);
}

void CKeyTransportDlg::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == ServerTimer) {
    // A timer repeats until killed, so each step kills its own and runs once per start.
    KillTimer(ServerTimer);
    m_staticStatus.SetWindowText(ServerStatusText);
    SetTimer(TransferTimer, StepMilliseconds, nullptr);
  } else if (nIDEvent == TransferTimer) {
    KillTimer(TransferTimer);
    if (!m_keys.HasValues()) {
      m_staticTransfer.SetWindowText(KeysNotMadeText);
    } else {
      // Uses the names read when the button was clicked; edits made during the two seconds are not
      // seen.
      m_staticTransfer.SetWindowText(CString(TransferKeys(m_strUser1.Bytes(), m_strUser2.Bytes(), m_keys)));
    }
  }
  CDialog::OnTimer(nIDEvent);
}
