/*
 * Works out k·G twice, by the program's own method and by textbook double-and-add, and shows both
 * chains side by side with a table that compares the results. Typed values pass through Compute()
 * to SetValues(), which parses and checks them; a key set goes through UseKeySet(). Both paths end
 * in Show(), which fills the tables and keeps the working that RowChosen() later reads. When the
 * numbers are small enough, Show() also announces the curve by signal, and choosing a row
 * announces that row's point.
 */
#include "lab/MultiplyPage.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QVBoxLayout>

#include "engine/MpInt.h"
#include "lab/CopyTable.h"
#include "teaching/StandardTestWorking.h"
#include "teaching/TextbookMultiply.h"
#include "teaching/Values.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString PointText(const PointValue& point) { return QStringLiteral("(%1, %2)").arg(Q(point.x), Q(point.y)); }

// Accepts 1 to 2000 ASCII digits. isDigit() is also true for digits of other scripts, which lie
// above '9', so the second test shuts them out before toLatin1().
bool Read(const QString& text, mp_int* v) {
  if (text.isEmpty() || text.size() > 2000) return false;
  for (QChar c : text)
    if (!c.isDigit() || c.unicode() > '9') return false;
  return mp_read_radix(v, text.toLatin1().constData(), 10) == MP_OKAY;
}

QString MaybePoint(const std::optional<PointValue>& point) {
  return point ? PointText(*point) : QStringLiteral("O");
}

// Adds exactly two cells in every case, a dash for an empty λ and O for a missing point, so the
// columns after it stay aligned.
void TextbookSumCells(const TextbookSum& sum, QStringList& row) {
  row << (sum.lambda.empty() ? QStringLiteral("—") : Q(sum.lambda)) << MaybePoint(sum.point);
}

}  // namespace

MultiplyPage::MultiplyPage(QWidget* parent) : QWidget(parent) {
  auto* form = new QFormLayout;
  auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]{1,2000}"), this);
  // The id becomes the object name by which Field() finds the line again. The validator governs
  // typing only; setText() bypasses it, so SetValues() checks the text once more.
  const auto field = [&](const QString& label, const QString& name, const char* id, const QString& value) {
    auto* line = new QLineEdit(value, this);
    line->setObjectName(id);
    line->setAccessibleName(name);
    line->setValidator(digits);
    auto* text = new QLabel(label, this);
    text->setBuddy(line);
    form->addRow(text, line);
    return line;
  };
  m_p = field(tr("素数 &p:"), tr("素数 p"), "p", "23");
  m_a = field(tr("系数 &a:"), tr("系数 a"), "a", "1");
  m_gx = field(tr("基点 G&x:"), tr("基点 Gx"), "Gx", "3");
  m_gy = field(tr("基点 G&y:"), tr("基点 Gy"), "Gy", "10");
  m_k = field(tr("乘数 &k:"), tr("乘数 k"), "k", "7");
  auto* buttons = new QHBoxLayout;
  auto* compute = new QPushButton(tr("计算 k·G(&M)"), this);
  auto* useKeys = new QPushButton(tr("用主窗口的密钥组(&U)"), this);
  buttons->addWidget(compute);
  buttons->addWidget(useKeys);
  buttons->addStretch();
  connect(compute, &QPushButton::clicked, this, &MultiplyPage::Compute);
  connect(useKeys, &QPushButton::clicked, this, &MultiplyPage::UseKeySet);
  // With a validator set, Enter is signalled only for acceptable text. The button has no such
  // condition, so an empty field can reach SetValues(), which reports it.
  for (QLineEdit* line : {m_p, m_a, m_gx, m_gy, m_k}) connect(line, &QLineEdit::returnPressed, this, &MultiplyPage::Compute);

  m_state = new QLabel(this);
  m_state->setWordWrap(true);
  m_state->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  m_values = new CopyTable(tr("数值"), {tr("名称"), tr("值")}, this);
  m_positions = new CopyTable(tr("k·G 的 159 个位置"),
                              {tr("位置"), tr("位"), tr("倍点 λ"), tr("倍点 2Q"), tr("加法 λ"), tr("加法 G + Q"), tr("Q")},
                              this);
  connect(m_positions, &CopyTable::itemSelectionChanged, this, &MultiplyPage::RowChosen);
  m_textbook = new CopyTable(tr("教科书的倍点加：k 自身的各位"),
                             {tr("第几位"), tr("位"), tr("倍点 λ"), tr("倍点 2Q"), tr("加法 λ"), tr("加法 Q + G"), tr("Q")},
                             this);
  m_textbook->setToolTip(tr("Q 从 k 最高位的 G 开始，O 为无穷远点"));

  auto* chains = new QSplitter(Qt::Horizontal, this);
  chains->addWidget(m_positions);
  chains->addWidget(m_textbook);
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(m_values);
  split->addWidget(chains);
  split->setStretchFactor(1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  layout->addWidget(m_state);
  layout->addWidget(split, 1);
  // Has to come last, since it writes to the state label and all three tables.
  Compute();
}

QLineEdit* MultiplyPage::Field(const char* name) const { return findChild<QLineEdit*>(name); }

// An empty set is stored too, but the fields and tables then stay as they are.
void MultiplyPage::SetKeySet(const EccKeySet& keys) {
  m_keys = keys;
  if (keys.HasValues()) UseKeySet();
}

void MultiplyPage::UseKeySet() {
  if (!m_keys.HasValues()) {
    m_state->setText(tr("主窗口还没有密钥组：请先在主窗口运行“标准测试运算”，或在上面输入小的数值。"));
    return;
  }
  for (auto [line, v] : {std::pair{m_p, &m_keys.p}, {m_a, &m_keys.a}, {m_gx, &m_keys.Gx}, {m_gy, &m_keys.Gy},
                         {m_k, &m_keys.k}})
    line->setText(Q(Decimal(v)));
  // Takes the stored numbers rather than the text just written to the fields, so the checks in
  // SetValues() do not run for a key set.
  Show(&m_keys.Gx, &m_keys.Gy, &m_keys.k, &m_keys.a, &m_keys.p, &m_keys.b, true);
}

bool MultiplyPage::SetValues(const QString& p, const QString& a, const QString& gx, const QString& gy,
                             const QString& k) {
  // The fields are filled before any check, so refused values stay visible beside the message
  // while the tables keep the former result.
  m_p->setText(p);
  m_a->setText(a);
  m_gx->setText(gx);
  m_gy->setText(gy);
  m_k->setText(k);
  MpInt vp, va, vgx, vgy, vk;
  if (!Read(p, vp.get()) || !Read(a, va.get()) || !Read(gx, vgx.get()) || !Read(gy, vgy.get()) ||
      !Read(k, vk.get())) {
    m_state->setText(tr("每个值须是十进制的非负整数。"));
    return false;
  }
  mp_bool prime = MP_NO;
  // Slopes need inverses modulo p, which exist for every nonzero value only when p is prime. An
  // error from the test is treated like a composite p.
  if (mp_prime_is_prime(vp.get(), 16, &prime) != MP_OKAY || prime != MP_YES) {
    m_state->setText(tr("p 须是素数。"));
    return false;
  }
  // With p = 23, 22 passes and 23 is refused. k is not compared with p, as it is a count of
  // additions and not a coordinate.
  if (mp_cmp(va.get(), vp.get()) != MP_LT || mp_cmp(vgx.get(), vp.get()) != MP_LT ||
      mp_cmp(vgy.get(), vp.get()) != MP_LT) {
    m_state->setText(tr("a、Gx 和 Gy 须小于 p。"));
    return false;
  }
  Show(vgx.get(), vgy.get(), vk.get(), va.get(), vp.get(), nullptr, false);
  return true;
}

void MultiplyPage::Compute() { SetValues(m_p->text(), m_a->text(), m_gx->text(), m_gy->text(), m_k->text()); }

void MultiplyPage::Show(const mp_int* gx, const mp_int* gy, const mp_int* k, const mp_int* a, const mp_int* p,
                        const mp_int* b, bool keySet) {
  m_working = WorkMultiply(gx, gy, k, a, p);
  m_textbookWorking = WorkTextbookMultiply(gx, gy, k, a, p);
  // The b that puts G on the curve, whatever b the key set holds. The starting values give 100 −
  // 27 − 3 = 70, and 70 mod 23 = 1.
  const std::string bPrime = CurveCoefficientOfG(gx, gy, a, p);
  QList<QStringList> values;
  values << QStringList{tr("p"), Q(m_working.p)} << QStringList{tr("a"), Q(m_working.a)};
  if (b) values << QStringList{tr("b"), Q(Decimal(b))};
  values << QStringList{tr("Gx"), Q(m_working.g.x)};
  values << QStringList{keySet ? tr("Gy（整数平方根）") : tr("Gy"), Q(m_working.g.y)};
  values << QStringList{tr("b′：G 所在曲线的 b = (Gy² − Gx³ − a·Gx) mod p"), Q(bPrime)};
  values << QStringList{tr("k"), Q(m_working.k)} << QStringList{tr("k 的二进制"), Q(m_working.kBinary)};
  values << QStringList{tr("k 的位数"), QString::number(m_working.kDigits)};
  values << QStringList{tr("实际的乘数"), Q(m_working.multiplier)};
  values << QStringList{tr("结果 k·G"), PointText(m_working.result)};
  if (keySet) values << QStringList{tr("公钥 K"), PointText(PointOf(&m_keys.Kx, &m_keys.Ky))};
  // Position 0 stands for "no such step", so the steps themselves cannot use that number.
  const QString firstWithout = m_working.firstWithoutValue.position == 0
                                   ? tr("无：每一步都有值")
                                   : tr("位置 %1 的%2")
                                         .arg(m_working.firstWithoutValue.position)
                                         .arg(m_working.firstWithoutValue.doubling ? tr("倍点") : tr("加法"));
  values << QStringList{tr("第一个没有值的步骤"), firstWithout};
  values << QStringList{tr("教科书的结果 k·G"), MaybePoint(m_textbookWorking.result)};
  // A textbook result of O holds no point to compare, so it counts as different.
  const bool same = m_textbookWorking.result && *m_textbookWorking.result == m_working.result;
  values << QStringList{tr("两者相同"), same ? tr("是：k 与实际的乘数在 G 的阶下相等")
                                            : tr("否：程序的窗口把 k 读作实际的乘数")};
  m_values->SetRows(values);

  const auto sumCells = [](const MultiplySum& sum, QStringList& row) {
    row << (sum.hasValue ? Q(sum.lambda) : MultiplyPage::tr("无值"))
        << (sum.hasValue ? PointText(sum.point) : MultiplyPage::tr("无值，Q 不变"));
  };
  QList<QStringList> rows;
  for (const MultiplyPosition& position : m_working.positions) {
    QStringList row{QString::number(position.position), position.bit ? "1" : "0"};
    sumCells(position.doubling, row);
    // A position without an addition still gets two cells; otherwise Q would slip into the
    // addition's λ column.
    if (position.addition)
      sumCells(*position.addition, row);
    else
      row << QStringLiteral("—") << QStringLiteral("—");
    row << PointText(position.q);
    rows << row;
  }
  m_positions->SetRows(rows);
  QList<QStringList> steps;
  for (const TextbookStep& step : m_textbookWorking.steps) {
    QStringList row{QString::number(step.digit), step.bit ? "1" : "0"};
    TextbookSumCells(step.doubling, row);
    if (step.addition)
      TextbookSumCells(*step.addition, row);
    else
      row << QStringLiteral("—") << QStringLiteral("—");
    row << MaybePoint(step.q);
    steps << row;
  }
  m_textbook->SetRows(steps);
  m_state->setText(keySet ? tr("主窗口的密钥组：k·G 逐位计算。") : tr("输入的数值：k·G 逐位计算。"));

  // A key set arrives here without the range checks of SetValues(), so they are made here. With
  // every value below a small p, the conversions to long in the signal lose nothing. RowChosen()
  // also depends on this flag.
  m_small = mp_cmp_d(p, static_cast<mp_digit>(MaxSmallPrime)) != MP_GT && mp_cmp(gx, p) == MP_LT &&
            mp_cmp(gy, p) == MP_LT && mp_cmp(a, p) == MP_LT;
  if (m_small) emit SmallCurveShown(mp_get_l(p), mp_get_l(a), Q(bPrime).toLong());
}

void MultiplyPage::RowChosen() {
  if (!m_small) return;
  const int row = m_positions->currentRow();
  // currentRow() is -1 when there is no current row, and the sign is tested before the cast to an
  // unsigned type. Rows and positions share one index because Show() adds a row for each position
  // in order.
  if (row < 0 || static_cast<std::size_t>(row) >= m_working.positions.size()) return;
  const PointValue& q = m_working.positions[static_cast<std::size_t>(row)].q;
  bool xOk = false;
  bool yOk = false;
  const long x = Q(q.x).toLong(&xOk);
  const long y = Q(q.y).toLong(&yOk);
  // If either coordinate does not convert to a long, an empty optional is sent in place of a
  // point.
  emit RunningPoint(xOk && yOk ? std::optional<SmallPoint>(SmallPoint{x, y}) : std::nullopt);
}
