// The Curve page against velantrix-cli add and curve: the sum and slope of
// two points chosen in the lists, by clicks on the picture and by keyboard.

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include <gtest/gtest.h>

#include "lab/AnnouncedLabel.h"
#include "lab/CopyTable.h"
#include "lab/CurvePage.h"
#include "lab/CurveView.h"
#include "tests/lab/CliJson.h"

namespace {

// A curve y^2 = x^3 + ax + b over p and the two points to add on it.
struct SumCase {
  long p, a, b;
  SmallPoint first, second;
};

// y^2 = x^3 + x + 1 over 23 (the textbook curve): chord, tangent, vertical; and larger fields.
const SumCase Cases[] = {
    {23, 1, 1, {3, 10}, {9, 7}},   {23, 1, 1, {3, 10}, {3, 10}}, {23, 1, 1, {3, 10}, {3, 13}},
    {23, 1, 1, {0, 1}, {6, 4}},    {23, 1, 1, {5, 4}, {5, 4}},   {97, 2, 3, {3, 6}, {80, 10}},
    {997, 7, 11, {1, 173}, {509, 552}}, {997, 7, 11, {3, 230}, {3, 230}},
};

std::string S(long v) { return std::to_string(v); }

// What add prints: "X Y" or "infinity".
std::string AddLine(const SumCase& c) {
  std::string out =
      Cli({"add", S(c.p), S(c.a), S(c.first.x), S(c.first.y), S(c.second.x), S(c.second.y)});
  while (!out.empty() && out.back() == '\n') out.pop_back();
  // Without its final newline the line can be compared directly with what Shown returns.
  return out;
}

// The lambda line of curve --add, empty for a vertical line.
std::string Lambda(const SumCase& c) {
  const std::string out = Cli({"curve", S(c.p), S(c.a), S(c.b), "--add", S(c.first.x), S(c.first.y), S(c.second.x),
                               S(c.second.y)});
  // The newline in front ties the match to the start of a line and is counted in the 10 characters
  // skipped below.
  const std::size_t at = out.find("\nlambda = ");
  if (at == std::string::npos) return {};
  // Searching from at + 1 passes the newline that opened the match. In "\nlambda = 11\n" with at =
  // 0 the end is 12, and 12 - 0 - 10 = 2 characters give "11".
  const std::size_t end = out.find('\n', at + 1);
  return out.substr(at + 10, end - at - 10);
}

// Writes the page's sum in the form that add prints, so the two compare as text; "none" means that
// no sum has been chosen yet.
std::string Shown(const CurvePage& page) {
  const auto& sum = page.Sum();
  if (!sum) return "none";
  if (!sum->sum.result) return "infinity";
  return S(sum->sum.result->x) + " " + S(sum->sum.result->y);
}

// Finds a row by the name in its first column and returns the second. A missing row gives an empty
// string, so a comparison with expected text fails instead of crashing.
QString Row(const CopyTable* table, const QString& name) {
  for (int r = 0; r < table->rowCount(); ++r)
    if (table->Cell(r, 0) == name) return table->Cell(r, 1);
  return {};
}

// Returns the wanted point unchanged after checking that it solves the curve equation, which
// guards against a mistyped case. For (3, 10) over 23 with a = b = 1, both 10^2 = 100 and 27 + 3 +
// 1 = 31 leave 8.
SmallPoint FirstOnCurve(const SumCase& c, SmallPoint wanted) {
  const SmallCurve curve{c.p, c.a, c.b};
  EXPECT_EQ(curve.Left(wanted.y), curve.Right(wanted.x)) << "case point not on its curve";
  return wanted;
}

}  // namespace

TEST(CurvePage, ChosenPointsShowTheSumAndSlopeThatTheCliPrints) {
  for (const SumCase& c : Cases) {
    SCOPED_TRACE(S(c.p) + " " + S(c.a) + " " + S(c.b));
    CurvePage page;
    ASSERT_TRUE(page.SetCurve(c.p, c.a, c.b));
    page.Choose(FirstOnCurve(c, c.first), FirstOnCurve(c, c.second));
    EXPECT_EQ(Shown(page), AddLine(c));
    const std::string lambda = Lambda(c);
    // No slope means a vertical line, as for (3, 10) and (3, 13) over 23, where 10 + 13 is 0
    // modulo 23 and the sum is the point at infinity.
    if (lambda.empty()) {
      EXPECT_EQ(Row(page.Results(), "R = P1 + P2"), "∞");
    } else {
      EXPECT_EQ(Row(page.Results(), "λ").toStdString(), lambda);
      // Swapping the space for a comma and a space and adding brackets turns "17 20" into "(17,
      // 20)", the way the table writes points.
      EXPECT_EQ(Row(page.Results(), "R = P1 + P2").toStdString(),
                "(" + AddLine(c).replace(AddLine(c).find(' '), 1, ", ") + ")");
    }
    // The text alternative says the same.
    EXPECT_TRUE(page.View()->accessibleDescription().contains(PointName(page.Sum()->sum.result)));
  }
}

TEST(CurvePage, TheOrderAndTheMultiplesOfP1EndAtInfinity) {
  CurvePage page;
  ASSERT_TRUE(page.SetCurve(23, 1, 1));
  page.Choose({3, 10}, {9, 7});
  const std::string out = Cli({"curve", "23", "1", "1", "--point", "3", "10"});
  const std::size_t at = out.find("point order = ");
  ASSERT_NE(at, std::string::npos);
  // "point order = " is 14 characters long, and stol stops at the first character after the
  // digits.
  const long order = std::stol(out.substr(at + 14));
  EXPECT_EQ(Row(page.Results(), "P1 的阶").toLong(), order);
  // Row n - 1 holds n*P1, so the table has as many rows as the order and its last one is the point
  // at infinity.
  ASSERT_EQ(page.Multiples()->rowCount(), order);
  EXPECT_EQ(page.Multiples()->Cell(static_cast<int>(order) - 1, 1), "∞");
  EXPECT_EQ(page.Multiples()->Cell(1, 1), "(7, 12)");  // 2*(3, 10), the tangent above
  // Adding a third point in either grouping must give the same result, which is the associative
  // law on this curve.
  EXPECT_EQ(Row(page.Results(), "(P1 + P2) + C"), Row(page.Results(), "P1 + (P2 + C)"));
}

TEST(CurvePage, SingularCurvesAndNonPrimesAreSaid) {
  CurvePage page;
  // With a = b = 0 the discriminant 4a^3 + 27b^2 is 0. The page accepts such a curve and says that
  // it is singular, unlike the refused values below.
  ASSERT_TRUE(page.SetCurve(23, 0, 0));
  EXPECT_NE(page.findChildren<QLabel*>().size(), 0);
  bool said = false;
  // The warning may stand in whichever label the page uses, so all of them are searched.
  for (const QLabel* label : page.findChildren<QLabel*>()) said |= label->text().contains("奇异曲线");
  EXPECT_TRUE(said);
  // 21 is 3 * 7 and so not a prime; in the next call p is prime, but a = 23 is not below it.
  EXPECT_FALSE(page.SetCurve(21, 1, 1));
  EXPECT_FALSE(page.SetCurve(23, 23, 1));
}

TEST(CurvePage, ClicksOnThePictureChooseTheSameSumAsAdd) {
  // A chord, a tangent where the same point is clicked twice, and a larger field.
  for (const SumCase& c : {Cases[0], Cases[1], Cases[5]}) {
    CurvePage page;
    // The view needs its size before Centre can turn a point into the pixel to click, so the page
    // is resized and shown first.
    page.resize(1000, 800);
    page.show();
    ASSERT_TRUE(page.SetCurve(c.p, c.a, c.b));
    // The first click sets P1 and the second P2, which the two boxes confirm below.
    QTest::mouseClick(page.View(), Qt::LeftButton, {}, page.View()->Centre(c.first));
    QTest::mouseClick(page.View(), Qt::LeftButton, {}, page.View()->Centre(c.second));
    EXPECT_EQ(page.FirstBox()->currentText(), PointName(c.first));
    EXPECT_EQ(page.SecondBox()->currentText(), PointName(c.second));
    EXPECT_EQ(Shown(page), AddLine(c));
  }
}

TEST(CurvePage, TheKeyboardOnThePictureChoosesTheSameSumAsAdd) {
  for (const SumCase& c : {Cases[0], Cases[3], Cases[5]}) {
    CurvePage page;
    page.show();
    ASSERT_TRUE(page.SetCurve(c.p, c.a, c.b));
    CurveView* view = page.View();
    // The keys are meant for the view, so it takes the focus before the first one is sent.
    view->setFocus();
    // Home, then Right from point to point to each of the two, Space to pick it.
    for (const SmallPoint target : {c.first, c.second}) {
      // Home puts the cursor back to the start, so the walk to the second point does not depend on
      // where the first one ended.
      QTest::keyClick(view, Qt::Key_Home);
      // The limit only ends a walk that does not arrive. The largest field here has p = 97, whose
      // curves have at most 117 points, far fewer than 2000.
      for (int steps = 0; view->Cursor() != target && steps < 2000; ++steps) QTest::keyClick(view, Qt::Key_Right);
      // Stops here if the cursor did not arrive, before Space would choose a wrong point.
      ASSERT_EQ(view->Cursor(), target);
      QTest::keyClick(view, Qt::Key_Space);
    }
    EXPECT_EQ(Shown(page), AddLine(c));
  }
}

TEST(CurvePage, ExportsTheSvgThePngAndTheJson) {
  QTemporaryDir dir;
  CurvePage page;
  ASSERT_TRUE(page.SetCurve(23, 1, 1));
  page.Choose({3, 10}, {9, 7});
  ASSERT_TRUE(page.ExportSvg(dir.filePath("c.svg")));
  ASSERT_TRUE(page.ExportPng(dir.filePath("c.png")));
  ASSERT_TRUE(page.ExportJson(dir.filePath("c.json")));
  QFile svg(dir.filePath("c.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  // The SVG is checked for its opening tag and the JSON for its numbers; for the PNG, success of
  // the export is what counts.
  EXPECT_TRUE(svg.readAll().contains("<svg"));
  QFile json(dir.filePath("c.json"));
  ASSERT_TRUE(json.open(QIODevice::ReadOnly));
  const QJsonObject data = QJsonDocument::fromJson(json.readAll()).object();
  // The curve has 28 points, counting the one at infinity.
  EXPECT_EQ(data["order"].toInt(), 28);
  // The slope is (7 - 10) / (9 - 3) = -1/2, and with 12 as the inverse of 2 modulo 23 that is -12
  // = 11. Then x = 121 - 3 - 9 = 109 = 17 and y = 11 * (3 - 17) - 10 = -164 = 20.
  EXPECT_EQ(data["add"]["lambda"].toInt(), 11);
  EXPECT_EQ(data["add"]["sum"]["x"].toInt(), 17);
  EXPECT_EQ(data["add"]["sum"]["y"].toInt(), 20);
}

TEST(CurvePage, AScreenReaderHearsTheChosenPointsAndTheSum) {
  CurvePage page;
  page.show();
  ASSERT_TRUE(page.SetCurve(23, 1, 1));
  AnnouncedLabel* said = page.findChild<AnnouncedLabel*>();
  ASSERT_NE(said, nullptr);
  // Asks through the accessibility interface, so the test sees what a screen reader would be given
  // and not just the label's own text.
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(said);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::Notification);

  // (The ObjectShow that makes Orca speak it is sent only with an active bridge, not offscreen.)
  page.Choose({3, 10}, {9, 7});
  // The name is read after Choose through the interface fetched before it, so it has to follow the
  // new choice.
  EXPECT_EQ(face->text(QAccessible::Name), page.Description());
  EXPECT_TRUE(page.Description().contains("(17, 20)"));
  EXPECT_TRUE(page.Description().contains("λ = 11"));
}
