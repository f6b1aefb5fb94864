/*
 * Draws the curve's points on a square grid and turns mouse and keys into a cursor and picks. Grid
 * coordinates pass through X and Y to reach pixels, and the marks scale with m_cell, so zooming
 * changes that number and resizes the widget. Moving the cursor emits CursorMoved; a pick emits
 * PointPicked and leaves it to the receiver to answer with SetSum. m_cursor is an index into
 * m_points, valid whenever the list is not empty. Paint holds what an export shows, and paintEvent
 * adds the cursor on top.
 */
#include "lab/CurveView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr double Margin = 36;

const QColor PointColour(0x33, 0x33, 0x33);
const QColor ChosenColour(0x1f, 0x77, 0xb4);
const QColor LineColour(0xd6, 0x27, 0x28);
const QColor ThirdColour(0xff, 0x7f, 0x0e);
const QColor SumColour(0x2c, 0xa0, 0x2c);
const QColor MarkColour(0x94, 0x67, 0xbd);

}  // namespace

CurveView::CurveView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void CurveView::SetCurve(const SmallCurve& curve, const std::vector<SmallPoint>& points) {
  m_curve = curve;
  m_points = points;
  // Index 0 suits any new list, while the old index could lie past its end. The old sum and mark
  // belong to another curve and go too.
  m_cursor = 0;
  m_sum.reset();
  m_marked.reset();
  SetZoom(m_cell);
}

void CurveView::SetSum(const std::optional<SumPicture>& sum) {
  m_sum = sum;
  update();
}

void CurveView::SetMarked(const std::optional<SmallPoint>& point) {
  m_marked = point;
  update();
}

void CurveView::SetZoom(double cell) {
  m_cell = std::clamp(cell, 1.0, 64.0);
  // Cell size 20 and P = 23 give 2·36 + 20·23 = 532 pixels a side.
  const int side = static_cast<int>(std::ceil(2 * Margin + m_cell * static_cast<double>(m_curve.p)));
  setFixedSize(side, side);
  update();
}

std::optional<SmallPoint> CurveView::Cursor() const {
  if (m_points.empty()) return std::nullopt;
  return m_points[m_cursor];
}

void CurveView::SetCursor(SmallPoint point) {
  const auto at = std::find(m_points.begin(), m_points.end(), point);
  if (at == m_points.end()) return;
  m_cursor = static_cast<std::size_t>(at - m_points.begin());
  update();
  emit CursorMoved(point);
}

// Cell centres lie half a cell in from the margin: with cell size 20, x = 0 is drawn at 36 + 10 =
// 46.
double CurveView::X(double x) const { return Margin + (x + 0.5) * m_cell; }
// Flips the axis, as widget y grows downwards: for P = 23 and cell size 20, y = 0 is at 36 +
// 22.5·20 = 486 and y = 22 at 46.
double CurveView::Y(double y) const { return Margin + (static_cast<double>(m_curve.p) - 0.5 - y) * m_cell; }

QPoint CurveView::Centre(SmallPoint point) const {
  return QPointF(X(static_cast<double>(point.x)), Y(static_cast<double>(point.y))).toPoint();
}

QSize CurveView::sizeHint() const { return size(); }

void CurveView::DrawWrappedLine(QPainter& painter, SmallPoint through, long lambda) const {
  // WrappedLine gives the pieces of the line in grid coordinates; drawing them one by one leaves
  // no stroke across the grid where it wraps.
  for (const GridSegment& s : WrappedLine(m_curve.p, through, lambda))
    painter.drawLine(QPointF(X(s.x1), Y(s.y1)), QPointF(X(s.x2), Y(s.y2)));
}

void CurveView::Paint(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRectF(0, 0, width(), height()), Qt::white);
  const long p = m_curve.p;
  const double low = -0.5;
  const double high = static_cast<double>(p) - 0.5;
  const long step = m_cell < 8 ? 10 : 1;
  painter.setPen(QPen(QColor(0xdd, 0xdd, 0xdd), 1));
  for (long i = 0; i <= p; i += step) {
    const double at = static_cast<double>(i) - 0.5;
    painter.drawLine(QPointF(X(at), Y(low)), QPointF(X(at), Y(high)));
    painter.drawLine(QPointF(X(low), Y(at)), QPointF(X(high), Y(at)));
  }
  painter.setPen(QPen(QColor(0x88, 0x88, 0x88), 1));
  painter.drawRect(QRectF(QPointF(X(low), Y(high)), QPointF(X(high), Y(low))));
  QFont font = painter.font();
  font.setPixelSize(10);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const long labelStep = std::max<long>(1, static_cast<long>(std::ceil(24.0 / m_cell)));
  // Labels need about 24 pixels each, rounded up to a step of 1, 10 or 100: cell size 24 labels
  // each number, 20 needs 2 and takes 10, and 2 needs 12 and takes 100.
  const long roundStep = labelStep <= 1 ? 1 : (labelStep <= 10 ? 10 : 100);
  for (long i = 0; i < p; i += roundStep) {
    const auto at = static_cast<double>(i);
    painter.drawText(QRectF(X(at) - 20, Y(low) + 2, 40, 14), Qt::AlignHCenter | Qt::AlignTop, QString::number(i));
    painter.drawText(QRectF(0, Y(at) - 7, Margin - 6, 14), Qt::AlignRight | Qt::AlignVCenter, QString::number(i));
  }

  const double radius = std::max(1.5, m_cell * 0.22);
  painter.setPen(Qt::NoPen);
  painter.setBrush(PointColour);
  for (const SmallPoint& point : m_points) painter.drawEllipse(QPointF(X(point.x), Y(point.y)), radius, radius);

  const double r = std::max(2.5, m_cell * 0.45);
  font.setPixelSize(13);
  font.setBold(true);
  painter.setFont(font);
  const auto label = [&](SmallPoint point, const QString& text, const QColor& colour) {
    painter.setPen(colour);
    painter.drawText(QPointF(X(point.x) + r + 3, Y(point.y) - r - 2), text);
  };
  // The block dereferences both points, so it depends on HasLine being true for none but a sum
  // with two finite points.
  if (m_sum && m_sum->HasLine()) {
    const SmallPoint first = *m_sum->first;
    const SmallPoint second = *m_sum->second;
    painter.setBrush(Qt::NoBrush);
    if (!m_sum->sum.result) {
      painter.setPen(QPen(LineColour, 1.5));
      // Without a finite result, the line through the points has one x throughout and takes no λ.
      const auto x = static_cast<double>(first.x);
      painter.drawLine(QPointF(X(x), Y(low)), QPointF(X(x), Y(high)));
    } else {
      painter.setPen(QPen(LineColour, 1.5));
      DrawWrappedLine(painter, first, m_sum->sum.lambda);
      const SmallPoint result = *m_sum->sum.result;
      // Third must hold a value whenever the sum is finite. It has the same x as the sum, hence
      // the upright dashed line between the two.
      const SmallPoint third = *m_sum->Third(p);
      painter.setPen(QPen(SumColour, 1.5, Qt::DashLine));
      painter.drawLine(QPointF(X(third.x), Y(third.y)), QPointF(X(result.x), Y(result.y)));
      painter.setPen(QPen(ThirdColour, 2));
      painter.setBrush(QColor(0xff, 0x7f, 0x0e, 90));
      painter.drawEllipse(QPointF(X(third.x), Y(third.y)), r, r);
      label(third, "-R", ThirdColour);
      painter.setPen(QPen(Qt::black, 1));
      painter.setBrush(SumColour);
      painter.drawEllipse(QPointF(X(result.x), Y(result.y)), r * 1.2, r * 1.2);
      label(result, "R = P1 + P2", SumColour);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(ChosenColour);
    painter.drawEllipse(QPointF(X(first.x), Y(first.y)), r, r);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(ChosenColour);
    painter.drawEllipse(QPointF(X(second.x), Y(second.y)), r, r);
    if (m_sum->Tangent()) {
      label(first, "P1 = P2", ChosenColour);
    } else {
      label(first, "P1", ChosenColour);
      label(second, "P2", ChosenColour);
    }
  }
  if (m_marked) {
    painter.setPen(QPen(MarkColour, 2));
    painter.setBrush(Qt::NoBrush);
    const double side = r * 1.6;
    painter.drawRect(QRectF(X(m_marked->x) - side, Y(m_marked->y) - side, 2 * side, 2 * side));
    label(*m_marked, "Q", MarkColour);
  }
}

void CurveView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter);
  if (hasFocus() && !m_points.empty()) {
    const SmallPoint at = m_points[m_cursor];
    const double side = std::max(4.0, m_cell * 0.6);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(X(at.x) - side, Y(at.y) - side, 2 * side, 2 * side));
  }
}

void CurveView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (m_points.empty()) return;
  const QPointF at = event->position();
  std::size_t best = 0;
  double bestDistance = 1e300;
  for (std::size_t i = 0; i < m_points.size(); ++i) {
    const double dx = X(m_points[i].x) - at.x();
    const double dy = Y(m_points[i].y) - at.y();
    const double distance = dx * dx + dy * dy;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  // A click counts up to one cell away, and at least 6 pixels, so points remain easy to hit when
  // cells are small. A click farther off changes nothing but the focus.
  const double reach = std::max(6.0, m_cell);
  if (bestDistance > reach * reach) return;
  m_cursor = best;
  update();
  emit CursorMoved(m_points[best]);
  emit PointPicked(m_points[best]);
}

// The nearest point in the direction (dx, dy) of the grid; stays when there is none.
void CurveView::MoveCursor(int dx, int dy) {
  if (m_points.empty()) return;
  const SmallPoint from = m_points[m_cursor];
  std::optional<std::size_t> best;
  long bestScore = 0;
  for (std::size_t i = 0; i < m_points.size(); ++i) {
    const long ax = m_points[i].x - from.x;
    const long ay = m_points[i].y - from.y;
    const long along = ax * dx + ay * dy;
    // Drops points level with or behind the cursor, and the cursor's own point.
    if (along <= 0) continue;
    const long across = dx != 0 ? std::labs(ay) : std::labs(ax);
    // Sideways distance counts double: a point 2 up and 1 aside scores 4 and loses to one 3
    // straight up, which scores 3. Of equal scores the earlier in the list wins.
    const long score = along + 2 * across;
    if (!best || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  if (!best) return;
  m_cursor = *best;
  update();
  emit CursorMoved(m_points[m_cursor]);
}

void CurveView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      if (m_cursor > 0) SetCursor(m_points[m_cursor - 1]);
      break;
    case Qt::Key_Right:
      // Adding 1 to the index, instead of taking 1 from the size, keeps the test right for an
      // empty list, where the unsigned size would wrap.
      if (m_cursor + 1 < m_points.size()) SetCursor(m_points[m_cursor + 1]);
      break;
    case Qt::Key_Up: MoveCursor(0, 1); break;
    case Qt::Key_Down: MoveCursor(0, -1); break;
    case Qt::Key_Home:
      if (!m_points.empty()) SetCursor(m_points.front());
      break;
    case Qt::Key_End:
      if (!m_points.empty()) SetCursor(m_points.back());
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!m_points.empty()) emit PointPicked(m_points[m_cursor]);
      break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: SetZoom(m_cell * 1.25); break;
    case Qt::Key_Minus: SetZoom(m_cell / 1.25); break;
    // Returns before accept, so unused keys go on to the parent.
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void CurveView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    // An ignored event travels to the parent, so a plain wheel turn can scroll there.
    event->ignore();
    return;
  }
  SetZoom(event->angleDelta().y() > 0 ? m_cell * 1.25 : m_cell / 1.25);
  event->accept();
}
