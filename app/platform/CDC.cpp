/*
 * Draws through the QPainter that a derived class supplies, and does nothing while there is none,
 * as when a CPaintDC is made outside a paint event.
 */
#include "platform/CDC.h"

#include <QPainter>
#include <QWidget>

#include "platform/CWnd.h"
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

int GetSystemMetrics(int nIndex) {
  switch (nIndex) {
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    // Callers get 0 for a metric that is not listed, not an error.
    default: return 0;
  }
}
