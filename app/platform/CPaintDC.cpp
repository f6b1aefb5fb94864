#include "platform/CPaintDC.h"

#include <QPainter>

#include "platform/CWnd.h"
#include "platform/DialogHost.h"
#include "platform/IconHandle.h"

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
  if (!m_painter || !icon) return FALSE;
  m_painter->drawPixmap(x, y, icon->large);
  return TRUE;
}

void CDC::FillBackground() {
  if (!m_painter || !m_wnd || !m_wnd->Widget()) return;
  const QWidget* widget = m_wnd->Widget();
  m_painter->fillRect(QRect(QPoint(0, 0), widget->size()), widget->palette().window());
}

CPaintDC::CPaintDC(CWnd* pWnd) {
  m_wnd = pWnd;
  auto* host = pWnd ? qobject_cast<DialogHost*>(pWnd->Widget()) : nullptr;
  // A widget can be painted only while it handles its paint event.
  if (!host || !host->Painting()) return;
  m_painter = new QPainter(host);
  m_painter->translate(0, host->MenuBarHeight());
}

CPaintDC::~CPaintDC() { delete m_painter; }

int GetSystemMetrics(int nIndex) {
  switch (nIndex) {
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
  }
}
