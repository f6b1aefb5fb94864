#include "app/VelantrixApp.h"

#include "app/VelantrixDlg.h"

BEGIN_MESSAGE_MAP(CVelantrixApp, CWinApp)
  ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CVelantrixApp theApp;

BOOL CVelantrixApp::InitInstance() {
  AfxEnableControlContainer();
  Enable3dControls();

  CVelantrixDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  m_pMainWnd = nullptr;

  // The dialog has closed: end the program rather than start a message loop.
  return FALSE;
}
