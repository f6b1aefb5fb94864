#pragma once
// The Multiply page: the key set's values (or small values typed in) and the
// 159 positions of the program's k*G: bit, doubling, addition, their slopes,
// the running point Q and the first sum without a value; beside them the
// textbook double-and-add of k itself.

#include <QWidget>
#include <optional>

#include "engine/EccKeySet.h"
#include "teaching/MultiplyWorking.h"
#include "teaching/SmallCurve.h"
#include "teaching/TextbookMultiply.h"

class CopyTable;
class QLabel;
class QLineEdit;

class MultiplyPage : public QWidget {
  Q_OBJECT
 public:
  explicit MultiplyPage(QWidget* parent = nullptr);

  // The main window's key set: its values, and k*G worked through.
  void SetKeySet(const EccKeySet& keys);
  // Typed values, decimal; false with a message on the page when one is no number.
  bool SetValues(const QString& p, const QString& a, const QString& gx, const QString& gy, const QString& k);

  const MultiplyWorking& Working() const { return m_working; }
  CopyTable* Values() const { return m_values; }
  CopyTable* Positions() const { return m_positions; }
  CopyTable* Textbook() const { return m_textbook; }
  QLineEdit* Field(const char* name) const;

 signals:
  // On a small curve (p below 1000): the curve G lies on and the chosen row's Q.
  void SmallCurveShown(long p, long a, long b);
  void RunningPoint(std::optional<SmallPoint> q);

 private slots:
  void Compute();
  void UseKeySet();
  void RowChosen();

 private:
  void Show(const mp_int* gx, const mp_int* gy, const mp_int* k, const mp_int* a, const mp_int* p, const mp_int* b,
            bool keySet);

  EccKeySet m_keys;
  MultiplyWorking m_working;
  TextbookMultiply m_textbookWorking;
  bool m_small = false;
  QLineEdit* m_p;
  QLineEdit* m_a;
  QLineEdit* m_gx;
  QLineEdit* m_gy;
  QLineEdit* m_k;
  QLabel* m_state;
  CopyTable* m_values;
  CopyTable* m_positions;
  CopyTable* m_textbook;
};
