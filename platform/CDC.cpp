/*
 * Draws on a widget through a painter that exists only once BeginPaint has run; before that the
 * drawing calls leave the widget alone.
 */
#include "platform/CDC.h"

#include <QPainter>

#include "platform/IconHandle.h"
#include "platform/WidgetHandle.h"

struct CDC::Painting {
  explicit Painting(QWidget* widget) : painter(widget) {}
  QPainter painter;
};

CDC::CDC() = default;

CDC::~CDC() = default;

void CDC::BeginPaint(HWND hWnd, int top) {
  m_painting = std::make_unique<Painting>(WidgetOf(hWnd));
  // With top 20, an icon drawn at y 0 lands 20 pixels down the widget.
  m_painting->painter.translate(0, top);
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
  if (!m_painting || !icon) return FALSE;
  m_painting->painter.drawPixmap(x, y, icon->large);
  return TRUE;
}

void CDC::FillBackground() {
  const QWidget* widget = m_wnd ? WidgetOf(*m_wnd) : nullptr;
  if (!m_painting || !widget) return;
  // The fill starts at the shifted origin, so the strip above it keeps its pixels.
  m_painting->painter.fillRect(QRect(QPoint(0, 0), widget->size()), widget->palette().window());
}

int GetSystemMetrics(int nIndex) {
  switch (nIndex) {
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
  }
}
