#pragma once
// The About box (template 100).

#include "platform/Afx.h"
#include "app/resource.h"

class CAboutDlg : public CDialog {
public:
  enum { IDD = IDD_ABOUTBOX };

  CAboutDlg() : CDialog(IDD) {}
};
