#include "platform/CPaintDC.h"

#include "platform/DialogHost.h"
#include "platform/WidgetHandle.h"

CPaintDC::CPaintDC(CWnd* pWnd) {
  m_wnd = pWnd;
  auto* host = pWnd ? qobject_cast<DialogHost*>(WidgetOf(*pWnd)) : nullptr;
  // A widget can be painted only while it handles its paint event.
  if (!host || !host->Painting()) return;
  BeginPaint(HandleOf(host), host->MenuBarHeight());
}

CPaintDC::~CPaintDC() = default;
