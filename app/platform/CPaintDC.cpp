#include "platform/CPaintDC.h"

#include <QPainter>

#include "platform/CWnd.h"
#include "platform/DialogHost.h"
#include "platform/IconHandle.h"

CPaintDC::CPaintDC(CWnd* pWnd) {
  m_wnd = pWnd;
  auto* host = pWnd ? qobject_cast<DialogHost*>(pWnd->Widget()) : nullptr;
  // A widget can be painted only while it handles its paint event.
  if (!host || !host->Painting()) return;
  m_painter = new QPainter(host);
  m_painter->translate(0, host->MenuBarHeight());
}

CPaintDC::~CPaintDC() { delete m_painter; }
