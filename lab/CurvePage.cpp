/*
 * Lets the user enter a small curve, choose points on it and read their sum. SetCurve checks the
 * numbers, lists the points and refills the three lists; a new choice in a list, made there or by
 * a click on the picture, leads to Update. Update works out the sum from the lists and passes it
 * to the tables, the picture, the announced line and SumChanged. An index in a list is also the
 * index in m_points, so the two must be filled together. The exports read the state these steps
 * left.
 */
#include "lab/CurvePage.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include "lab/AnnouncedLabel.h"
#include "lab/CopyTable.h"
#include "lab/CurveView.h"

namespace {

// Trial division up to the square root: 997 is tested with divisors 2 to 31, as 32 squared is
// 1024. Numbers below 2 are refused first, since the loop would let them through.
bool IsPrime(long n) {
  if (n < 2) return false;
  for (long d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

QString CurveName(const SmallCurve& c) {
  return QStringLiteral("y² = x³ + %1x + %2 (mod %3)").arg(c.a).arg(c.b).arg(c.p);
}

// first + second where either may be the point at infinity.
std::optional<SmallPoint> Plus(const SmallCurve& curve, std::optional<SmallPoint> first,
                               std::optional<SmallPoint> second) {
  // An empty optional is the point at infinity, the neutral element, so the other operand comes
  // back unchanged. AddSmallPoints is then called with two finite points.
  if (!first) return second;
  if (!second) return first;
  return AddSmallPoints(curve, *first, *second).result;
}

QJsonValue PointJson(const std::optional<SmallPoint>& point) {
  if (!point) return QJsonValue(QStringLiteral("infinity"));
  return QJsonObject{{"x", static_cast<qint64>(point->x)}, {"y", static_cast<qint64>(point->y)}};
}

}  // namespace

QString PointName(const std::optional<SmallPoint>& point) {
  if (!point) return QStringLiteral("∞");
  return QStringLiteral("(%1, %2)").arg(point->x).arg(point->y);
}

CurvePage::CurvePage(QWidget* parent) : QWidget(parent) {
  auto* form = new QHBoxLayout;
  const auto spin = [&](const QString& label, int low, int high, int value, const QString& name) {
    auto* box = new QSpinBox(this);
    box->setRange(low, high);
    box->setValue(value);
    box->setAccessibleName(name);
    auto* text = new QLabel(label, this);
    text->setBuddy(box);
    form->addWidget(text);
    form->addWidget(box);
    return box;
  };
  m_p = spin(tr("素数 &P:"), 2, static_cast<int>(MaxSmallPrime), 23, tr("素数 P"));
  m_a = spin(tr("系数 &A:"), 0, static_cast<int>(MaxSmallPrime) - 1, 1, tr("系数 A"));
  m_b = spin(tr("系数 &B:"), 0, static_cast<int>(MaxSmallPrime) - 1, 1, tr("系数 B"));
  auto* draw = new QPushButton(tr("画出曲线(&D)"), this);
  form->addWidget(draw);
  auto* zoomIn = new QPushButton(tr("放大(&+)"), this);
  auto* zoomOut = new QPushButton(tr("缩小(&-)"), this);
  auto* exportButton = new QPushButton(tr("导出(&E)..."), this);
  form->addWidget(zoomIn);
  form->addWidget(zoomOut);
  form->addWidget(exportButton);
  form->addStretch();
  connect(draw, &QPushButton::clicked, this, &CurvePage::Draw);

  m_state = new QLabel(this);
  m_state->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  m_state->setWordWrap(true);

  m_view = new CurveView(this);
  m_view->setAccessibleName(tr("曲线图"));
  m_scroll = new QScrollArea(this);
  m_scroll->setWidget(m_view);
  m_scroll->setAccessibleName(tr("曲线图的滚动区"));
  connect(zoomIn, &QPushButton::clicked, this, [this] { m_view->SetZoom(m_view->Zoom() * 1.25); });
  connect(zoomOut, &QPushButton::clicked, this, [this] { m_view->SetZoom(m_view->Zoom() / 1.25); });
  connect(m_view, &CurveView::PointPicked, this, &CurvePage::Picked);
  connect(m_view, &CurveView::CursorMoved, this, [this](SmallPoint point) {
    // Scrolls as the cursor moves, keeping 40 pixels of picture around the point in sight.
    m_scroll->ensureVisible(m_view->Centre(point).x(), m_view->Centre(point).y(), 40, 40);
  });
  connect(exportButton, &QPushButton::clicked, this, &CurvePage::Export);

  auto* choose = new QFormLayout;
  const auto combo = [&](const QString& label, const QString& name) {
    auto* box = new QComboBox(this);
    box->setAccessibleName(name);
    auto* text = new QLabel(label, this);
    text->setBuddy(box);
    choose->addRow(text, box);
    // Filling and choosing by code fire this signal too, so FillBoxes and Choose raise m_filling
    // first.
    connect(box, &QComboBox::currentIndexChanged, this, &CurvePage::Update);
    return box;
  };
  m_first = combo(tr("第一点 P&1:"), tr("第一点 P1"));
  m_second = combo(tr("第二点 P&2:"), tr("第二点 P2"));
  m_third = combo(tr("第三点 &C:"), tr("第三点 C"));
  m_said = new AnnouncedLabel(this);
  m_results = new CopyTable(tr("加法的结果"), {tr("名称"), tr("值")}, this);
  m_multiples = new CopyTable(tr("P1 的倍数"), {tr("n"), tr("n·P1")}, this);

  auto* side = new QWidget(this);
  auto* sideLayout = new QVBoxLayout(side);
  sideLayout->setContentsMargins(0, 0, 0, 0);
  sideLayout->addLayout(choose);
  sideLayout->addWidget(m_said);
  sideLayout->addWidget(m_results, 2);
  sideLayout->addWidget(m_multiples, 1);

  auto* split = new QSplitter(this);
  split->addWidget(m_scroll);
  split->addWidget(side);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(m_state);
  layout->addWidget(split, 1);
  // The textbook example: (3, 10) + (9, 7) on y^2 = x^3 + x + 1 over 23.
  SetCurve(23, 1, 1);
  Choose({3, 10}, {9, 7});
}

bool CurvePage::SetCurve(long p, long a, long b) {
  // The boxes are set before the check, so a refused curve stays in them while the picture and the
  // tables keep the previous one.
  m_p->setValue(static_cast<int>(p));
  m_a->setValue(static_cast<int>(a));
  m_b->setValue(static_cast<int>(b));
  if (!IsPrime(p) || p > MaxSmallPrime || a < 0 || b < 0 || a >= p || b >= p) {
    m_state->setText(tr("P 须是小于 1000 的素数，A 和 B 须小于 P。"));
    return false;
  }
  m_curve = SmallCurve{p, a, b};
  m_points = m_curve.Points();
  // Aims at a grid 640 pixels wide within 2 to 24 pixels a cell: P = 23 would give 27.8 and gets
  // 24, P = 997 would give 0.64 and gets 2.
  m_view->SetZoom(std::max(2.0, std::min(24.0, 640.0 / static_cast<double>(p))));
  m_view->SetCurve(m_curve, m_points);
  QString state = tr("%1：%2 个点，加上无穷远点，群的阶为 %3。")
                      .arg(CurveName(m_curve))
                      .arg(m_points.size())
                      .arg(m_points.size() + 1);
  // For A = B = 1 over 23 the value is 4 + 27 = 31 ≡ 8, so the usual message stands. A singular
  // curve gets this one but is still drawn and its points still added.
  if (m_curve.Discriminant() == 0) state = tr("%1：4A³ + 27B² ≡ 0 (mod P)，这是奇异曲线，它的点不成群。").arg(CurveName(m_curve));
  m_state->setText(state);
  m_nextIsSecond = false;
  FillBoxes();
  // FillBoxes keeps Update quiet, so it is called here once.
  Update();
  return true;
}

void CurvePage::Draw() { SetCurve(m_p->value(), m_a->value(), m_b->value()); }

void CurvePage::FillBoxes() {
  m_filling = true;
  for (QComboBox* box : {m_first, m_second, m_third}) {
    box->clear();
    for (const SmallPoint& point : m_points) box->addItem(PointName(point));
  }
  // Adding to an empty list selects entry 0, so P1 starts on the first point; P2 and C take the
  // next two where the curve has them.
  if (m_points.size() > 1) m_second->setCurrentIndex(1);
  if (m_points.size() > 2) m_third->setCurrentIndex(2);
  m_filling = false;
}

std::optional<SmallPoint> CurvePage::PointIn(const QComboBox* box) const {
  const int index = box->currentIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= m_points.size()) return std::nullopt;
  return m_points[static_cast<std::size_t>(index)];
}

void CurvePage::Choose(SmallPoint first, SmallPoint second) {
  const auto index = [this](SmallPoint point) {
    const auto at = std::find(m_points.begin(), m_points.end(), point);
    // A point off the curve gives -1, which clears that list's choice, and Update then has no sum.
    return at == m_points.end() ? -1 : static_cast<int>(at - m_points.begin());
  };
  m_filling = true;
  m_first->setCurrentIndex(index(first));
  m_second->setCurrentIndex(index(second));
  m_filling = false;
  Update();
}

void CurvePage::Picked(SmallPoint point) {
  const auto at = std::find(m_points.begin(), m_points.end(), point);
  if (at == m_points.end()) return;
  (m_nextIsSecond ? m_second : m_first)->setCurrentIndex(static_cast<int>(at - m_points.begin()));
  // Clicks alternate between P1 and P2; the change of list index is what runs Update. A point not
  // on the curve returns earlier and leaves the turn as it was.
  m_nextIsSecond = !m_nextIsSecond;
}

void CurvePage::Mark(const std::optional<SmallPoint>& point) { m_view->SetMarked(point); }

QString CurvePage::Description() const {
  if (!m_sum) return tr("%1，没有选定的点。").arg(CurveName(m_curve));
  const QString line = m_sum->Tangent() ? tr("切线") : tr("弦");
  // No finite result means the line is vertical, so there is no λ or -R to report.
  if (!m_sum->sum.result)
    return tr("P1 = %1，P2 = %2：竖直线，和为无穷远点 ∞。").arg(PointName(m_sum->first), PointName(m_sum->second));
  // For (3, 10) + (9, 7) over 23, λ = -3/6 = -1/2 = 11, since 2·11 = 22 ≡ -1. Then x = 121 - 3 - 9
  // = 109 ≡ 17, so -R = (17, 3) and R = (17, 20).
  return tr("P1 = %1，P2 = %2：%3 λ = %4，-R = %5，R = P1 + P2 = %6。")
      .arg(PointName(m_sum->first), PointName(m_sum->second), line)
      .arg(m_sum->sum.lambda)
      .arg(PointName(m_sum->Third(m_curve.p)), PointName(m_sum->sum.result));
}

void CurvePage::Update() {
  if (m_filling) return;
  const auto first = PointIn(m_first);
  const auto second = PointIn(m_second);
  // Cleared first, so an empty list leaves no old sum for the view, the description or the
  // exports.
  m_sum.reset();
  QList<QStringList> rows;
  rows << QStringList{tr("曲线"), CurveName(m_curve)};
  rows << QStringList{tr("4A³ + 27B² mod P"), QString::number(m_curve.Discriminant())};
  rows << QStringList{tr("点数（含无穷远点）"), QString::number(m_points.size() + 1)};
  QList<QStringList> multiples;
  if (first && second) {
    SumPicture picture{*first, *second, AddSmallPoints(m_curve, *first, *second)};
    m_sum = picture;
    rows << QStringList{tr("P1"), PointName(first)} << QStringList{tr("P2"), PointName(second)};
    rows << QStringList{tr("直线"), picture.Tangent() ? tr("切线 λ = (3x₁² + A)/(2y₁)") : tr("弦 λ = (y₂ − y₁)/(x₂ − x₁)")};
    if (picture.sum.result) {
      rows << QStringList{tr("λ"), QString::number(picture.sum.lambda)};
      rows << QStringList{tr("-R"), PointName(picture.Third(m_curve.p))};
    } else {
      rows << QStringList{tr("λ"), tr("无（竖直线）")};
    }
    rows << QStringList{tr("R = P1 + P2"), PointName(picture.sum.result)};
    rows << QStringList{tr("P1 的阶"), QString::number(SmallPointOrder(m_curve, *first))};
    // The two bracketings are computed separately, so equal rows show associativity at work.
    if (const auto third = PointIn(m_third)) {
      const auto left = Plus(m_curve, picture.sum.result, third);
      const auto right = Plus(m_curve, first, Plus(m_curve, second, third));
      rows << QStringList{tr("C"), PointName(third)};
      rows << QStringList{tr("(P1 + P2) + C"), PointName(left)};
      rows << QStringList{tr("P1 + (P2 + C)"), PointName(right)};
    }
    std::optional<SmallPoint> multiple = first;
    // A curve over P has at most 2P + 1 points with infinity, two for each x, so in a group the
    // multiples reach ∞ within the bound. The bound also ends the loop on a singular curve, where
    // they may not.
    for (long n = 1; multiple && n <= 2 * m_curve.p + 3; ++n) {
      multiples << QStringList{QString::number(n), PointName(multiple)};
      multiple = Plus(m_curve, multiple, first);
      // A point of order 2 gives rows 1 and 2, the second ∞, and the empty multiple then ends the
      // loop.
      if (!multiple) multiples << QStringList{QString::number(n + 1), PointName(std::nullopt)};
    }
  }
  m_results->SetRows(rows);
  m_multiples->SetRows(multiples);
  m_view->SetSum(m_sum);
  const QString said = Description();
  m_view->setAccessibleDescription(said);
  m_said->Announce(said);
  emit SumChanged(said);
}

bool CurvePage::ExportSvg(const QString& path) const {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(m_view->size());
  svg.setViewBox(QRect(QPoint(0, 0), m_view->size()));
  svg.setTitle(CurveName(m_curve));
  svg.setDescription(Description());
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  m_view->Paint(painter);
  return painter.end();
}

bool CurvePage::ExportPng(const QString& path) const {
  // The new image's pixels are undefined until Paint fills the whole area white.
  QImage image(m_view->size(), QImage::Format_ARGB32);
  QPainter painter(&image);
  m_view->Paint(painter);
  // The painter must let go of the image before it is saved.
  painter.end();
  return image.save(path, "PNG");
}

QByteArray CurvePage::Json() const {
  QJsonArray points;
  for (const SmallPoint& point : m_points) points.append(PointJson(point));
  QJsonObject document{{"p", static_cast<qint64>(m_curve.p)},
                       {"a", static_cast<qint64>(m_curve.a)},
                       {"b", static_cast<qint64>(m_curve.b)},
                       {"singular", m_curve.Discriminant() == 0},
                       {"points", points},
                       {"order", static_cast<qint64>(m_points.size() + 1)}};
  if (m_sum) {
    QJsonObject sum{{"first", PointJson(m_sum->first)},
                    {"second", PointJson(m_sum->second)},
                    {"tangent", m_sum->Tangent()},
                    {"sum", PointJson(m_sum->sum.result)}};
    // λ and -R exist for a finite sum alone; otherwise "sum" is the string "infinity" and both
    // keys are absent.
    if (m_sum->sum.result) {
      sum["lambda"] = static_cast<qint64>(m_sum->sum.lambda);
      sum["third"] = PointJson(m_sum->Third(m_curve.p));
    }
    document["add"] = sum;
  }
  return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

bool CurvePage::ExportJson(const QString& path) const {
  // QSaveFile writes to a temporary file and replaces the target in commit, which also reports an
  // earlier write error, so a failed export leaves the old file whole.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(Json());
  return file.commit();
}

void CurvePage::Export() {
  QString filter;
  const QString path = QFileDialog::getSaveFileName(this, tr("导出曲线"), QString(),
                                                    tr("SVG 图 (*.svg);;PNG 图 (*.png);;JSON 数据 (*.json)"), &filter);
  if (path.isEmpty()) return;
  bool ok = false;
  if (path.endsWith(".png", Qt::CaseInsensitive) || filter.contains("*.png"))
    ok = ExportPng(path);
  else if (path.endsWith(".json", Qt::CaseInsensitive) || filter.contains("*.json"))
    ok = ExportJson(path);
  else
    ok = ExportSvg(path);
  m_state->setText(ok ? tr("已导出到 %1").arg(path) : tr("无法写入 %1").arg(path));
}
