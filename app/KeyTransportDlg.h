#pragma once
// The key distribution demonstration: two user names, then after one second
// the server's status line and after another the message that hands user
// two's key pair to user one.

#include "app/resource.h"
#include "engine/EccKeySet.h"
#include "platform/Afx.h"

class CKeyTransportDlg : public CDialog {
 public:
  explicit CKeyTransportDlg(CWnd* pParent = nullptr);

  enum { IDD = IDD_KEY_TRANSPORT };
  CStatic m_staticStatus;
  CStatic m_staticTransfer;
  CString m_strUser1;
  CString m_strUser2;
  EccKeySet m_keys;  // the opener's copy

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  afx_msg void OnStartTransfer();
  afx_msg void OnTimer(UINT_PTR nIDEvent);

  DECLARE_MESSAGE_MAP()
};
