#include "platform/CWinApp.h"

#include <QApplication>
#include <cstdio>

#include "platform/PlatformStart.h"
#include "platform/Resources.h"

namespace {
CWinApp* g_app = nullptr;
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pszAppName(lpszAppName ? lpszAppName : "Velantrix") { g_app = this; }

CWinApp::~CWinApp() {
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
  // The program takes no command line; Qt is handed only its name.
  if (argc > 1) {
    std::fputs("velantrix: takes no arguments; ignored:", stderr);
    for (int i = 1; i < argc; ++i) std::fprintf(stderr, " %s", argv[i]);
    std::fputc('\n', stderr);
  }
  // Qt aborts when its platform cannot start: say why and end with status 1.
  if (!DisplayAvailable()) {
    ReportNoDisplay(argc > 0 ? argv[0] : nullptr);
    return 1;
  }
  auto qtApp = StartQtApplication(argc > 0 ? argv[0] : nullptr);
  CWinApp* app = AfxGetApp();
  if (!app) return 1;
  if (!app->InitInstance()) return app->ExitInstance();
  const int status = QApplication::exec();
  app->ExitInstance();
  return status;
}
