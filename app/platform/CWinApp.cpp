/*
 * Starts and ends the program around one application object. Its constructor registers it in
 * g_app, so a global object is in place before AfxWinMain looks for it.
 */
#include "platform/CWinApp.h"

#include <QApplication>

#include "platform/PlatformStart.h"
#include "platform/Resources.h"

namespace {
CWinApp* g_app = nullptr;
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pszAppName(lpszAppName ? lpszAppName : "Velantrix") { g_app = this; }

CWinApp::~CWinApp() {
  // A later object may have taken the place, and its registration must stay.
  if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }
BOOL CWinApp::Enable3dControls() { return TRUE; }
HICON CWinApp::LoadIcon(UINT nIDResource) const { return LoadIconResource(nIDResource); }

// The program has no help file; the Help command shows nothing.
void CWinApp::OnHelp() {}

CWinApp* AfxGetApp() { return g_app; }

void AfxEnableControlContainer() {}

int AfxWinMain(int argc, char** argv) {
  // Created before InitInstance, because dialogs opened there need a running QApplication.
  auto qtApp = StartQtApplication(argc, argv);
  CWinApp* app = AfxGetApp();
  if (!app) return 1;
  // FALSE skips the event loop, the path taken by a program whose modal dialog has already closed.
  if (!app->InitInstance()) return app->ExitInstance();
  const int status = QApplication::exec();
  app->ExitInstance();
  return status;
}
