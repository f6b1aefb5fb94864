#pragma once
// The Curve page: a small curve the student types, its points drawn, two
// points chosen (by click, by keyboard on the picture, or in the lists) and
// their sum with its line, the multiples and order of the first, and a third
// point for (P1 + P2) + C = P1 + (P2 + C).

#include <QWidget>
#include <optional>
#include <vector>

#include "teaching/SmallCurve.h"

class AnnouncedLabel;
class CopyTable;
class CurveView;
class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;

class CurvePage : public QWidget {
  Q_OBJECT
 public:
  explicit CurvePage(QWidget* parent = nullptr);

  // Shows the curve; false (and a message on the page) when p is no prime below 1000.
  bool SetCurve(long p, long a, long b);
  void Choose(SmallPoint first, SmallPoint second);
  // A point marked on the picture (the Multiply page's running point).
  void Mark(const std::optional<SmallPoint>& point);

  const SmallCurve& Curve() const { return m_curve; }
  const std::optional<SumPicture>& Sum() const { return m_sum; }
  // What the picture shows, in words: the text alternative of the view.
  QString Description() const;

  CurveView* View() const { return m_view; }
  CopyTable* Results() const { return m_results; }
  CopyTable* Multiples() const { return m_multiples; }
  QComboBox* FirstBox() const { return m_first; }
  QComboBox* SecondBox() const { return m_second; }

  bool ExportSvg(const QString& path) const;
  bool ExportPng(const QString& path) const;
  bool ExportJson(const QString& path) const;
  QByteArray Json() const;

 signals:
  void SumChanged(const QString& description);

 private slots:
  void Draw();
  void Picked(SmallPoint point);
  void Update();
  void Export();

 private:
  std::optional<SmallPoint> PointIn(const QComboBox* box) const;
  void FillBoxes();

  SmallCurve m_curve{23, 1, 1};
  std::vector<SmallPoint> m_points;
  std::optional<SumPicture> m_sum;
  bool m_nextIsSecond = false;
  bool m_filling = false;

  QSpinBox* m_p;
  QSpinBox* m_a;
  QSpinBox* m_b;
  QLabel* m_state;
  CurveView* m_view;
  QScrollArea* m_scroll;
  QComboBox* m_first;
  QComboBox* m_second;
  QComboBox* m_third;
  AnnouncedLabel* m_said;
  CopyTable* m_results;
  CopyTable* m_multiples;
};

// "(x, y)", and "∞" for the point at infinity.
QString PointName(const std::optional<SmallPoint>& point);
