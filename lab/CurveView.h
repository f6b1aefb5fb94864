#pragma once
// The points of a small curve on its P x P grid (y upwards), drawn with Qt:
// the two chosen points, the chord or tangent of their sum wrapped modulo P,
// -R and R, and a marked point. A click or Space picks the point under the
// mouse or the keyboard cursor; Left and Right move the cursor to the point
// before or after (by x, then y), Up and Down to the nearest point above or
// below, Home and End to the first and last; + and - zoom.

#include <QWidget>
#include <optional>
#include <vector>

#include "teaching/SmallCurve.h"

class QPainter;

class CurveView : public QWidget {
  Q_OBJECT
 public:
  explicit CurveView(QWidget* parent = nullptr);

  void SetCurve(const SmallCurve& curve, const std::vector<SmallPoint>& points);
  void SetSum(const std::optional<SumPicture>& sum);
  void SetMarked(const std::optional<SmallPoint>& point);
  // Pixels per grid cell.
  void SetZoom(double cell);
  double Zoom() const { return m_cell; }
  // The point the keyboard cursor is on.
  std::optional<SmallPoint> Cursor() const;
  void SetCursor(SmallPoint point);
  // The widget position of a point's centre.
  QPoint Centre(SmallPoint point) const;

  // The whole picture, for the window and for export.
  void Paint(QPainter& painter) const;
  QSize sizeHint() const override;

 signals:
  void PointPicked(SmallPoint point);
  void CursorMoved(SmallPoint point);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  double X(double x) const;
  double Y(double y) const;
  double X(long x) const { return X(static_cast<double>(x)); }
  double Y(long y) const { return Y(static_cast<double>(y)); }
  void MoveCursor(int dx, int dy);
  void DrawWrappedLine(QPainter& painter, SmallPoint through, long lambda) const;

  SmallCurve m_curve{2, 0, 0};
  std::vector<SmallPoint> m_points;
  std::optional<SumPicture> m_sum;
  std::optional<SmallPoint> m_marked;
  std::size_t m_cursor = 0;
  double m_cell = 20;
};
