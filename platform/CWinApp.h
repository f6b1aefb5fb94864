#pragma once
// The application object. The one instance registers itself when it is built;
// AfxWinMain starts the platform and runs its InitInstance.

#include "platform/CCmdTarget.h"
#include "platform/WinTypes.h"

class CWnd;

class CWinApp : public CCmdTarget {
 public:
  explicit CWinApp(LPCTSTR lpszAppName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance();
  virtual int ExitInstance();
  BOOL Enable3dControls();
  HICON LoadIcon(UINT nIDResource) const;

  afx_msg void OnHelp();

  CWnd* m_pMainWnd = nullptr;
  LPCTSTR m_pszAppName;

  DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
void AfxEnableControlContainer();
// Starts the platform, runs InitInstance; the exit status when it returns.
int AfxWinMain(int argc, char** argv);
