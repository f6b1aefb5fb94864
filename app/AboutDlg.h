#pragma once
// The About box (template 100).

#include "app/resource.h"
#include "platform/Afx.h"

class CAboutDlg : public CDialog {
 public:
  enum { IDD = IDD_ABOUTBOX };

  CAboutDlg() : CDialog(IDD) {}
};
