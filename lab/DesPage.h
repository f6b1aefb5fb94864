#pragma once
// The DES page: a key and a block, as hex or as text; the passes of the
// program's cipher, each with its sixteen round keys and its rounds. The round
// table is a list of columns, each a header and what it shows of a round, so
// that a column is one more entry in RoundColumns().

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "teaching/DesWorking.h"

class CopyTable;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

struct DesColumn {
  QString header;
  std::function<QString(const DesPass&, const DesRound&)> cell;
};
std::vector<DesColumn> RoundColumns();

// Cells as "0110 1001 ..." in groups, and as the bytes they pack into.
QString CellText(const DesCells& cells, int group);
QString CellHex(const DesCells& cells);

class DesPage : public QWidget {
  Q_OBJECT
 public:
  explicit DesPage(QWidget* parent = nullptr);

  // Key and block as typed; hex when asHex, else their characters' UTF-8 bytes.
  bool SetInput(const QString& key, const QString& block, bool asHex, bool decrypt, bool single);
  const DesWorking& Working() const { return m_working; }
  void ShowPass(int index);

  CopyTable* Passes() const { return m_passes; }
  CopyTable* Keys() const { return m_keys; }
  CopyTable* Rounds() const { return m_rounds; }

 private slots:
  void Compute();

 private:
  DesWorking m_working;
  QLineEdit* m_key;
  QLineEdit* m_block;
  QComboBox* m_form;
  QCheckBox* m_decrypt;
  QCheckBox* m_single;
  QLabel* m_state;
  QComboBox* m_pass;
  CopyTable* m_passes;
  CopyTable* m_keys;
  CopyTable* m_rounds;
};
