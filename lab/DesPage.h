#pragma once
// The DES page: a key and a block, as hex or as text; the passes of the
// program's cipher, each with its sixteen round keys, its key schedule and its
// rounds, beside one pass of textbook DES under the first key, and the three
// places where the two part. The round table is a list of columns, each a
// header and what it shows of a round, so that a column is one more entry in
// RoundColumns().

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "teaching/DesWorking.h"
#include "teaching/TextbookDes.h"

class CopyTable;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

struct DesColumn {
  QString header;
  std::function<QString(const DesPass&, const DesRound&)> cell;
};
// Hex packs the cells in order, the working's own.
std::vector<DesColumn> RoundColumns(DesBitOrder order = DesBitOrder::LowestFirst);

// Cells as "0110 1001 ..." in groups, and as the bytes they pack into.
QString CellText(const DesCells& cells, int group);
QString CellHex(const DesCells& cells, DesBitOrder order = DesBitOrder::LowestFirst);
// One S-box lookup: input cells, row, column, value and the cells written.
QString SBoxText(const DesSBox& box);

class DesPage : public QWidget {
  Q_OBJECT
 public:
  explicit DesPage(QWidget* parent = nullptr);

  // Key and block as typed; hex when asHex, else their characters' UTF-8 bytes.
  bool SetInput(const QString& key, const QString& block, bool asHex, bool decrypt, bool single);
  const DesWorking& Working() const { return m_working; }
  const DesWorking& Textbook() const { return m_textbook; }
  void ShowPass(int index);

  CopyTable* Passes() const { return m_passes; }
  CopyTable* Keys() const { return m_keys; }
  CopyTable* Rounds() const { return m_rounds; }
  CopyTable* Schedule() const { return m_schedule; }
  CopyTable* TextbookPass() const { return m_textbookPass; }
  CopyTable* TextbookRounds() const { return m_textbookRounds; }
  CopyTable* TextbookSchedule() const { return m_textbookSchedule; }
  CopyTable* Departures() const { return m_departures; }

 private slots:
  void Compute();

 private:
  DesWorking m_working;
  DesWorking m_textbook;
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
  CopyTable* m_schedule;
  CopyTable* m_textbookPass;
  CopyTable* m_textbookRounds;
  CopyTable* m_textbookSchedule;
  CopyTable* m_departures;
};
