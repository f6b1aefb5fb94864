#pragma once
// The About box (template 100).

#include "platform/Afx.h"
#include "resource.h"

class CAboutDlg : public CDialog {
public:
  enum { IDD = IDD_ABOUTBOX };

  CAboutDlg() : CDialog(IDD) {}
};
