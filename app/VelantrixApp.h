#pragma once
// The application object: runs the main window modally and ends with it.

#include "platform/Afx.h"

class CVelantrixApp : public CWinApp {
 public:
  CVelantrixApp() = default;

  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};
