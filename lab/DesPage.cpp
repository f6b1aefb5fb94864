/*
 * Works the typed block through the program's cipher and through textbook DES, and lays the
 * intermediate values side by side. SetInput checks the input, runs both workings and keeps them
 * in m_working and m_textbook; ShowPass then fills the tables that depend on the chosen pass. The
 * free functions turn a working into rows of text, with the bit order passed along so that both
 * ciphers share the same code. The table of departures is read from the workings themselves, so it
 * follows the pass on show. After refused input the old workings and tables remain.
 */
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

// On failure the bytes may hold the pairs read so far, so the caller must not use them.
bool ReadHex(const QString& text, std::vector<unsigned char>* bytes) {
  QString digits = text;
  // Spaces may stand anywhere, also inside a pair: "01 2 3" gives 01 and 23.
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

// A group of 0 sets no spaces. With group 2, the cells 1, 0, 1, 1 become "10 11"; the test i > 0
// keeps a space from the front.
QString CellText(const DesCells& cells, int group) {
  QString text;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0 && group > 0 && i % static_cast<std::size_t>(group) == 0) text += ' ';
    text += cells[i] != 0 ? '1' : '0';
  }
  return text;
}

QString CellHex(const DesCells& cells, DesBitOrder order) { return HexOf(PackCells(cells, order)); }

QString SBoxText(const DesSBox& box) {
  return QObject::tr("%1：行 %2，列 %3，值 %4，写出 %5")
      .arg(CellText(box.input, 0))
      .arg(box.row)
      .arg(box.column)
      .arg(box.value)
      .arg(CellText(box.output, 0));
}

// Defines the round table once: a header and a function that reads the cell from a pass and a
// round. Headers and RoundRows both walk this list, so they agree in order, and a column added
// here appears in both round tables. The bit order alters the hexadecimal cells, not the headers
// or the number of columns.
std::vector<DesColumn> RoundColumns(DesBitOrder order) {
  std::vector<DesColumn> columns{
      {QObject::tr("轮"),
       [](const DesPass&, const DesRound& r) { return r.round == 0 ? QObject::tr("初始置换后") : QString::number(r.round); }},
      {QObject::tr("轮密钥"),
       [](const DesPass&, const DesRound& r) { return r.roundKey == 0 ? QString() : QStringLiteral("K%1").arg(r.roundKey); }},
      {QObject::tr("轮密钥（十六进制）"),
       [order](const DesPass& p, const DesRound& r) {
         // A round names its key by a number from 1, so K1 is at index 0. A number below 1 or past
         // the list gives an empty cell.
         if (r.roundKey < 1 || static_cast<std::size_t>(r.roundKey) > p.roundKeys.size()) return QString();
         return CellHex(p.roundKeys[static_cast<std::size_t>(r.roundKey - 1)], order);
       }},
      {QObject::tr("L（十六进制）"), [order](const DesPass&, const DesRound& r) { return CellHex(r.halves.left, order); }},
      {QObject::tr("R（十六进制）"), [order](const DesPass&, const DesRound& r) { return CellHex(r.halves.right, order); }},
      {QObject::tr("L（位）"), [](const DesPass&, const DesRound& r) { return CellText(r.halves.left, 4); }},
      {QObject::tr("R（位）"), [](const DesPass&, const DesRound& r) { return CellText(r.halves.right, 4); }},
      {QObject::tr("E（十六进制）"), [order](const DesPass&, const DesRound& r) { return CellHex(r.expanded, order); }},
      {QObject::tr("E ⊕ K（十六进制）"), [order](const DesPass&, const DesRound& r) { return CellHex(r.mixed, order); }},
      {QObject::tr("E ⊕ K（位）"), [](const DesPass&, const DesRound& r) { return CellText(r.mixed, 6); }},
  };
  for (std::size_t i = 0; i < 8; ++i) {
    // i is captured by value, since the function runs after the loop has ended. A round without
    // that S-box entry gives an empty cell.
    columns.push_back({QObject::tr("S%1 查表").arg(i + 1), [i](const DesPass&, const DesRound& r) {
                         return i < r.sboxes.size() ? SBoxText(r.sboxes[i]) : QString();
                       }});
  }
  columns.push_back(
      {QObject::tr("S 盒输出（十六进制）"), [order](const DesPass&, const DesRound& r) { return CellHex(r.substituted, order); }});
  columns.push_back({QObject::tr("P（十六进制）"), [order](const DesPass&, const DesRound& r) { return CellHex(r.permuted, order); }});
  columns.push_back({QObject::tr("P（位）"), [](const DesPass&, const DesRound& r) { return CellText(r.permuted, 4); }});
  return columns;
}

namespace {

QStringList Headers(const std::vector<DesColumn>& columns) {
  QStringList headers;
  for (const DesColumn& column : columns) headers << column.header;
  return headers;
}

// A table under a title that names it, the title the table's label.
QWidget* Titled(const QString& title, QWidget* table, QWidget* parent) {
  // The layout makes the table a child of this box, whatever parent it was made with. The buddy
  // link lets the title's Alt key move the focus to the table.
  auto* box = new QWidget(parent);
  auto* label = new QLabel(title, box);
  label->setBuddy(table);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);
  layout->addWidget(table, 1);
  return box;
}

QList<QStringList> PassRows(const DesWorking& working) {
  QList<QStringList> rows;
  for (const DesPass& pass : working.passes) {
    rows << QStringList{QString::number(pass.pass), QString::number(pass.key),
                        pass.decrypt ? DesPage::tr("解密") : DesPage::tr("加密"), HexOf(pass.in), HexOf(pass.out),
                        CellHex(pass.preoutput, working.order)};
  }
  return rows;
}

QList<QStringList> RoundRows(const DesPass& pass, DesBitOrder order) {
  const std::vector<DesColumn> columns = RoundColumns(order);
  // Round 0: the halves after the initial permutation.
  DesRound initial;
  // Nothing but the halves is filled in. The title of this row rests on a fresh DesRound having
  // round number 0, and the other stages stay as DesRound leaves them.
  initial.halves = pass.initial;
  std::vector<DesRound> shown{initial};
  shown.insert(shown.end(), pass.rounds.begin(), pass.rounds.end());
  QList<QStringList> rows;
  for (const DesRound& round : shown) {
    QStringList row;
    for (const DesColumn& column : columns) row << column.cell(pass, round);
    rows << row;
  }
  return rows;
}

QList<QStringList> ScheduleRows(const DesKeySchedule& schedule, DesBitOrder order) {
  QList<QStringList> rows;
  // The key's own cells stand in the C column, grouped by byte, since they are not yet split into
  // halves.
  rows << QStringList{DesPage::tr("密钥 %1 的字节").arg(schedule.key), QString(), CellText(schedule.cells, 8),
                      QString(), HexOf(schedule.bytes)};
  // Splits 56 cells into C and D of 28 each. The vector must hold at least 28 cells, or the
  // iterators run past its end; the size test below ensures this.
  const auto half = [](const DesCells& cells, bool first) {
    return first ? DesCells(cells.begin(), cells.begin() + 28) : DesCells(cells.begin() + 28, cells.end());
  };
  if (schedule.permuted.size() == 56) {
    rows << QStringList{DesPage::tr("PC-1 后：C0 D0"), QString(), CellText(half(schedule.permuted, true), 7),
                        CellText(half(schedule.permuted, false), 7), CellHex(schedule.permuted, order)};
  }
  for (const DesShift& shift : schedule.shifts) {
    rows << QStringList{DesPage::tr("C%1 D%1，PC-2 得 K%1").arg(shift.round), QString::number(shift.shift),
                        CellText(shift.c, 7), CellText(shift.d, 7), CellHex(shift.roundKey, order)};
  }
  return rows;
}

// "L16 R16" or "R16 L16": which order of the last round's halves the final permutation took.
QString FinalInput(const DesPass& pass) {
  if (pass.rounds.empty()) return QString();
  const DesHalves& last = pass.rounds.back().halves;
  // Works out the order from the data: joins the last halves both ways and sees which equals the
  // block that entered the final permutation. If neither matches, the text is empty.
  DesCells leftRight = last.left;
  leftRight.insert(leftRight.end(), last.right.begin(), last.right.end());
  DesCells rightLeft = last.right;
  rightLeft.insert(rightLeft.end(), last.left.begin(), last.left.end());
  if (pass.preoutput == leftRight) return DesPage::tr("取 L16 R16，不交换");
  if (pass.preoutput == rightLeft) return DesPage::tr("取 R16 L16，交换左右");
  return QString();
}

QString OrderText(DesBitOrder order) {
  return order == DesBitOrder::LowestFirst ? DesPage::tr("最低位在前") : DesPage::tr("最高位在前");
}

QString FirstSBox(const DesPass& pass) {
  if (pass.rounds.empty() || pass.rounds.front().sboxes.empty()) return QString();
  const DesSBox& box = pass.rounds.front().sboxes.front();
  return DesPage::tr("值 %1 写作 %2").arg(box.value).arg(CellText(box.output, 0));
}

}  // namespace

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
  // The sample key is 32 digits, 16 bytes, and the sample block 16 digits, 8 bytes: the largest
  // sizes SetInput takes.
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
  const QStringList passHeaders{tr("遍"), tr("密钥"), tr("方向"), tr("输入"), tr("输出"), tr("逆初始置换的输入（十六进制）")};
  m_passes = new CopyTable(tr("各遍"), passHeaders, this);
  m_textbookPass = new CopyTable(tr("教科书 DES（FIPS 46-3）：一遍，密钥 1"), passHeaders, this);
  m_pass = new QComboBox(this);
  m_pass->setAccessibleName(tr("显示的遍"));
  auto* passLabel = new QLabel(tr("显示第几遍(&P):"), this);
  passLabel->setBuddy(m_pass);
  connect(m_pass, &QComboBox::currentIndexChanged, this, &DesPage::ShowPass);
  m_keys = new CopyTable(tr("轮密钥"), {tr("轮密钥"), tr("十六进制"), tr("位（每组 6 位，对应一个 S 盒）")}, this);
  const QStringList scheduleHeaders{tr("步骤"), tr("左移"), tr("C（位）"), tr("D（位）"), tr("十六进制")};
  m_schedule = new CopyTable(tr("本程序的密码：密钥编排"), scheduleHeaders, this);
  m_textbookSchedule = new CopyTable(tr("教科书 DES：密钥编排"), scheduleHeaders, this);
  m_rounds = new CopyTable(tr("各轮"), Headers(RoundColumns()), this);
  m_textbookRounds = new CopyTable(tr("教科书 DES：各轮"), Headers(RoundColumns(DesBitOrder::HighestFirst)), this);
  m_departures = new CopyTable(tr("本程序的密码与教科书 DES 的三处不同"),
                               {tr("不同之处"), tr("在哪里看"), tr("本程序的密码"), tr("教科书 DES")}, this);

  auto* passRow = new QHBoxLayout;
  passRow->addWidget(passLabel);
  passRow->addWidget(m_pass);
  passRow->addStretch();
  // Each table sits with its title in a splitter for its row, so the user can trade width between
  // the program's cipher and the textbook's.
  const auto sideBySide = [this](std::initializer_list<std::pair<QString, QWidget*>> tables) {
    auto* split = new QSplitter(Qt::Horizontal, this);
    for (const auto& [title, table] : tables) split->addWidget(Titled(title, table, split));
    return split;
  };
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(sideBySide({{tr("本程序的密码：各遍(&A)"), m_passes}, {tr("教科书 DES：一遍(&T)"), m_textbookPass}}));
  split->addWidget(sideBySide({{tr("本程序的密码：各轮(&O)"), m_rounds}, {tr("教科书 DES：各轮(&N)"), m_textbookRounds}}));
  split->addWidget(sideBySide({{tr("轮密钥(&Y)"), m_keys},
                               {tr("本程序的密码：密钥编排(&H)"), m_schedule},
                               {tr("教科书 DES：密钥编排(&E)"), m_textbookSchedule}}));
  split->addWidget(Titled(tr("三处不同(&W)"), m_departures, split));
  // A stretch of 0 keeps the rows of passes and departures near their starting height when the
  // window grows; the rounds take three parts of the growth and the key tables one.
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 3);
  split->setStretchFactor(2, 1);
  split->setStretchFactor(3, 0);
  split->setSizes({120, 420, 160, 120});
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
  // Writes the values back to the form, so a call from code leaves the page showing what was
  // computed. Called from Compute, it sets what is already there.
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
    // Text is counted in UTF-8 bytes: a character such as 中 takes three, so a block of three of
    // them has 9 bytes and is refused.
    const QByteArray k = key.toUtf8();
    const QByteArray b = block.toUtf8();
    keyBytes.assign(k.begin(), k.end());
    blockBytes.assign(b.begin(), b.end());
  }
  if (keyBytes.empty() || keyBytes.size() > 16 || blockBytes.empty() || blockBytes.size() > 8) {
    m_state->setText(tr("密钥须有 1 到 16 个字节，数据块 1 到 8 个字节。"));
    return false;
  }
  // Runs first because the textbook's key is cut from the key in its result: the first 8 bytes,
  // which must exist even when fewer were typed.
  m_working = WorkDes(keyBytes, blockBytes, decrypt, single);
  // Textbook DES takes the first key: the program's key bytes 1-8.
  const std::vector<unsigned char> firstKey(m_working.key.begin(), m_working.key.begin() + 8);
  m_textbook = WorkTextbookDes(firstKey, blockBytes, decrypt);
  m_state->setText(tr("密钥 %1，数据块 %2，结果 %3；教科书 DES 的结果 %4")
                       .arg(HexOf(m_working.key), HexOf(m_working.block), HexOf(m_working.result),
                            HexOf(m_textbook.result)));
  m_passes->SetRows(PassRows(m_working));
  m_textbookPass->SetRows(PassRows(m_textbook));
  // These tables take the textbook's first pass and do not depend on the box, so they are filled
  // here and stay when another pass is chosen.
  if (!m_textbook.passes.empty()) {
    const DesPass& textbook = m_textbook.passes.front();
    m_textbookRounds->SetRows(RoundRows(textbook, m_textbook.order));
    m_textbookSchedule->SetRows(ScheduleRows(ScheduleOf(m_textbook, textbook), m_textbook.order));
  }
  // clear and the first addItem change the index and would call ShowPass while the list is half
  // built. With the signals held, ShowPass runs once, below, when both workings are new.
  m_pass->blockSignals(true);
  m_pass->clear();
  for (const DesPass& pass : m_working.passes) m_pass->addItem(tr("第 %1 遍").arg(pass.pass));
  m_pass->blockSignals(false);
  ShowPass(0);
  return true;
}

void DesPage::ShowPass(int index) {
  // An index outside the passes, such as the -1 of an empty box, leaves the tables as they are.
  if (index < 0 || static_cast<std::size_t>(index) >= m_working.passes.size()) return;
  // Moves the box when code asks for another pass. That signal calls ShowPass again with the index
  // now equal, so the nesting stops there and the outer call then fills the tables once more.
  if (m_pass->currentIndex() != index) m_pass->setCurrentIndex(index);
  const DesPass& pass = m_working.passes[static_cast<std::size_t>(index)];
  QList<QStringList> keys;
  for (std::size_t i = 0; i < pass.roundKeys.size(); ++i)
    keys << QStringList{QStringLiteral("K%1").arg(i + 1), CellHex(pass.roundKeys[i]), CellText(pass.roundKeys[i], 6)};
  m_keys->SetRows(keys);
  m_schedule->SetRows(ScheduleRows(ScheduleOf(m_working, pass), m_working.order));
  m_rounds->SetRows(RoundRows(pass, m_working.order));
  // The three places, each as the two workings hold it: the shown pass beside the textbook's one.
  QList<QStringList> departures;
  if (!m_textbook.passes.empty()) {
    const DesPass& textbook = m_textbook.passes.front();
    // The input bytes are unpacked again here, with the order that each working carries, so the
    // cells show the order in which that cipher took them.
    departures << QStringList{tr("字节变为格的位序"), tr("各遍的输入格、轮密钥的位"),
                              OrderText(m_working.order) + "：" + CellText(UnpackCells(pass.in, m_working.order), 8),
                              OrderText(m_textbook.order) + "：" +
                                  CellText(UnpackCells(textbook.in, m_textbook.order), 8)};
    departures << QStringList{tr("S 盒的值写成 4 格"), tr("各轮的 S1 至 S8 查表（此处为第 1 轮 S1）"), FirstSBox(pass),
                              FirstSBox(textbook)};
    departures << QStringList{tr("第 16 轮后的左右"), tr("各遍的逆初始置换的输入"), FinalInput(pass),
                              FinalInput(textbook)};
  }
  m_departures->SetRows(departures);
}
