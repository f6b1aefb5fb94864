#pragma once
// The main window (template 102, menu 129): the standard test and the three
// key boxes; the demonstrations open from its menu bar.

#include <memory>

#include "app/resource.h"
#include "engine/EccKeySet.h"
#include "platform/Afx.h"

class LabLink;

class CVelantrixDlg : public CDialog {
 public:
  enum { IDD = IDD_VELANTRIX_DIALOG };

  explicit CVelantrixDlg(CWnd* pParent = nullptr);
  ~CVelantrixDlg() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg void OnPaint();
  afx_msg HCURSOR OnQueryDragIcon();
  afx_msg void OnStandardTest();
  afx_msg void OnKeyDistribution();
  afx_msg void OnHybridEncryption();

  DECLARE_MESSAGE_MAP()

  EccKeySet m_keys;
  CString m_strK;
  CString m_strX;
  CString m_strY;
  HICON m_hIcon;
  // The Lab, started from the system menu; it follows each standard test.
  std::unique_ptr<LabLink> m_lab;
};
