#include "lab/DesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "lab/CopyTable.h"
#include "teaching/Values.h"

namespace {

QString HexOf(const std::vector<unsigned char>& bytes) { return QString::fromStdString(Hex(bytes)); }

bool ReadHex(const QString& text, std::vector<unsigned char>* bytes) {
  QString digits = text;
  digits.remove(' ');
  if (digits.isEmpty() || digits.size() % 2 != 0) return false;
  bytes->clear();
  for (qsizetype i = 0; i < digits.size(); i += 2) {
    bool ok = false;
    const uint value = digits.mid(i, 2).toUInt(&ok, 16);
    if (!ok) return false;
    bytes->push_back(static_cast<unsigned char>(value));
  }
  return true;
}

}  // namespace

QString CellText(const DesCells& cells, int group) {
  QString text;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0 && group > 0 && i % static_cast<std::size_t>(group) == 0) text += ' ';
    text += cells[i] != 0 ? '1' : '0';
  }
  return text;
}

QString CellHex(const DesCells& cells) { return HexOf(PackCells(cells)); }

std::vector<DesColumn> RoundColumns() {
  return {
      {QObject::tr("轮"),
       [](const DesPass&, const DesRound& r) { return r.round == 0 ? QObject::tr("初始置换后") : QString::number(r.round); }},
      {QObject::tr("轮密钥"),
       [](const DesPass&, const DesRound& r) { return r.roundKey == 0 ? QString() : QStringLiteral("K%1").arg(r.roundKey); }},
      {QObject::tr("轮密钥（十六进制）"),
       [](const DesPass& p, const DesRound& r) {
         if (r.roundKey < 1 || static_cast<std::size_t>(r.roundKey) > p.roundKeys.size()) return QString();
         return CellHex(p.roundKeys[static_cast<std::size_t>(r.roundKey - 1)]);
       }},
      {QObject::tr("L（十六进制）"), [](const DesPass&, const DesRound& r) { return CellHex(r.halves.left); }},
      {QObject::tr("R（十六进制）"), [](const DesPass&, const DesRound& r) { return CellHex(r.halves.right); }},
      {QObject::tr("L（位）"), [](const DesPass&, const DesRound& r) { return CellText(r.halves.left, 4); }},
      {QObject::tr("R（位）"), [](const DesPass&, const DesRound& r) { return CellText(r.halves.right, 4); }},
  };
}

DesPage::DesPage(QWidget* parent) : QWidget(parent) {
  auto* form = new QFormLayout;
  const auto line = [&](const QString& label, const QString& name, const QString& value) {
    auto* edit = new QLineEdit(value, this);
    edit->setAccessibleName(name);
    auto* text = new QLabel(label, this);
    text->setBuddy(edit);
    form->addRow(text, edit);
    connect(edit, &QLineEdit::returnPressed, this, &DesPage::Compute);
    return edit;
  };
  m_key = line(tr("密钥(&K):"), tr("密钥"), "0123456789abcdeffedcba9876543210");
  m_block = line(tr("数据块(&L):"), tr("数据块"), "0123456789abcdef");
  m_form = new QComboBox(this);
  m_form->addItems({tr("十六进制"), tr("文本")});
  m_form->setAccessibleName(tr("输入的形式"));
  auto* formLabel = new QLabel(tr("形式(&F):"), this);
  formLabel->setBuddy(m_form);
  form->addRow(formLabel, m_form);
  m_decrypt = new QCheckBox(tr("解密(&D)"), this);
  m_single = new QCheckBox(tr("只用第一个密钥，一遍(&S)"), this);
  auto* compute = new QPushButton(tr("计算(&R)"), this);
  connect(compute, &QPushButton::clicked, this, &DesPage::Compute);
  auto* row = new QHBoxLayout;
  row->addWidget(m_decrypt);
  row->addWidget(m_single);
  row->addWidget(compute);
  row->addStretch();

  m_state = new QLabel(this);
  m_state->setWordWrap(true);
  m_state->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  m_passes = new CopyTable(tr("各遍"), {tr("遍"), tr("密钥"), tr("方向"), tr("输入"), tr("输出")}, this);
  m_pass = new QComboBox(this);
  m_pass->setAccessibleName(tr("显示的遍"));
  auto* passLabel = new QLabel(tr("显示第几遍(&P):"), this);
  passLabel->setBuddy(m_pass);
  connect(m_pass, &QComboBox::currentIndexChanged, this, &DesPage::ShowPass);
  m_keys = new CopyTable(tr("轮密钥"), {tr("轮密钥"), tr("十六进制"), tr("位（每组 6 位，对应一个 S 盒）")}, this);
  QStringList headers;
  for (const DesColumn& column : RoundColumns()) headers << column.header;
  m_rounds = new CopyTable(tr("各轮"), headers, this);

  auto* passRow = new QHBoxLayout;
  passRow->addWidget(passLabel);
  passRow->addWidget(m_pass);
  passRow->addStretch();
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(m_passes);
  split->addWidget(m_rounds);
  split->addWidget(m_keys);
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 3);
  split->setStretchFactor(2, 1);
  split->setSizes({120, 420, 160});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(row);
  layout->addWidget(m_state);
  layout->addLayout(passRow);
  layout->addWidget(split, 1);
  Compute();
}

void DesPage::Compute() {
  SetInput(m_key->text(), m_block->text(), m_form->currentIndex() == 0, m_decrypt->isChecked(),
           m_single->isChecked());
}

bool DesPage::SetInput(const QString& key, const QString& block, bool asHex, bool decrypt, bool single) {
  m_key->setText(key);
  m_block->setText(block);
  m_form->setCurrentIndex(asHex ? 0 : 1);
  m_decrypt->setChecked(decrypt);
  m_single->setChecked(single);
  std::vector<unsigned char> keyBytes;
  std::vector<unsigned char> blockBytes;
  if (asHex) {
    if (!ReadHex(key, &keyBytes) || !ReadHex(block, &blockBytes)) {
      m_state->setText(tr("十六进制须是成对的 0-9、a-f。"));
      return false;
    }
  } else {
    const QByteArray k = key.toUtf8();
    const QByteArray b = block.toUtf8();
    keyBytes.assign(k.begin(), k.end());
    blockBytes.assign(b.begin(), b.end());
  }
  if (keyBytes.empty() || keyBytes.size() > 16 || blockBytes.empty() || blockBytes.size() > 8) {
    m_state->setText(tr("密钥须有 1 到 16 个字节，数据块 1 到 8 个字节。"));
    return false;
  }
  m_working = WorkDes(keyBytes, blockBytes, decrypt, single);
  m_state->setText(tr("密钥 %1，数据块 %2，结果 %3")
                       .arg(HexOf(m_working.key), HexOf(m_working.block), HexOf(m_working.result)));
  QList<QStringList> passes;
  for (const DesPass& pass : m_working.passes) {
    passes << QStringList{QString::number(pass.pass), QString::number(pass.key),
                          pass.decrypt ? tr("解密") : tr("加密"), HexOf(pass.in), HexOf(pass.out)};
  }
  m_passes->SetRows(passes);
  m_pass->blockSignals(true);
  m_pass->clear();
  for (const DesPass& pass : m_working.passes) m_pass->addItem(tr("第 %1 遍").arg(pass.pass));
  m_pass->blockSignals(false);
  ShowPass(0);
  return true;
}

void DesPage::ShowPass(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_working.passes.size()) return;
  if (m_pass->currentIndex() != index) m_pass->setCurrentIndex(index);
  const DesPass& pass = m_working.passes[static_cast<std::size_t>(index)];
  QList<QStringList> keys;
  for (std::size_t i = 0; i < pass.roundKeys.size(); ++i)
    keys << QStringList{QStringLiteral("K%1").arg(i + 1), CellHex(pass.roundKeys[i]), CellText(pass.roundKeys[i], 6)};
  m_keys->SetRows(keys);
  const std::vector<DesColumn> columns = RoundColumns();
  QList<QStringList> rows;
  // Round 0: the halves after the initial permutation.
  DesRound initial;
  initial.halves = pass.initial;
  std::vector<DesRound> shown{initial};
  shown.insert(shown.end(), pass.rounds.begin(), pass.rounds.end());
  for (const DesRound& round : shown) {
    QStringList row;
    for (const DesColumn& column : columns) row << column.cell(pass, round);
    rows << row;
  }
  m_rounds->SetRows(rows);
}
