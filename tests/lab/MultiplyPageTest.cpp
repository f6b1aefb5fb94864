// The Multiply page against velantrix-cli trace mul --textbook --json: every
// position's bit, slopes and points, the first sum without a value and the
// result, and every step of the textbook double-and-add beside them.

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lab/CopyTable.h"
#include "lab/CurvePage.h"
#include "lab/MultiplyPage.h"
#include "teaching/Values.h"
#include "tests/lab/CliJson.h"
#include "tests/support/FixedKeySet.h"

namespace {

struct MulCase {
  std::vector<std::string> values;  // P A X Y K
  int status;                       // of trace mul: 1 when a sum had no value
};

// Judging by the multipliers noted here, k is shifted up to 160 bits: 5 has 3 bits, hence 2^157,
// and 9 has 4, hence 2^156. Modulo 28, 2^157 leaves 16, so 5 becomes 80, which leaves 24: another
// point. Modulo 7, 2^156 leaves 1, so 9 keeps its point.
const MulCase Cases[] = {
    {{"23", "1", "3", "10", "7"}, 1},     // meets the point at infinity at position 4
    {{"23", "1", "3", "10", "1"}, 0},     {{"23", "1", "0", "1", "0"}, 0},
    {{"97", "2", "3", "6", "12345"}, 1},  {{"997", "7", "1", "173", "65535"}, 0},
    {{"23", "1", "3", "10", "28"}, 1},    // the textbook's 28 = ord(G): its result is O
    {{"23", "1", "3", "10", "5"}, 0},     // the window's multiplier 5*2^157 is not 5 modulo 28
    {{"23", "1", "17", "3", "9"}, 0},     // G of order 7: 9*2^156 = 9 modulo 7, the same point
};

QString MaybePoint(const QJsonValue& point) { return point.isNull() ? QStringLiteral("O") : PointOf(point); }

// Part 1 is the point, any other part the slope. A dash in the slope column has two causes: the
// step made no such sum, or the sum has no slope. In the second case the point is still written,
// as O if it is the point at infinity.
QString TextbookSum(const QJsonValue& sum, int part) {
  if (sum.isNull()) return QStringLiteral("—");
  if (part == 1) return MaybePoint(sum["point"]);
  return sum["lambda"].isNull() ? QStringLiteral("—") : sum["lambda"].toString();
}

// The program's side has no O: a sum without a value is written 无值, and its point cell adds that Q
// stays as it was. A null sum, one that was not made at this position, gives a dash.
QString Sum(const QJsonValue& sum, int part) {
  if (sum.isNull()) return QStringLiteral("—");
  if (!sum["has_value"].toBool()) return part == 0 ? "无值" : "无值，Q 不变";
  return part == 0 ? sum["lambda"].toString() : PointOf(sum["point"]);
}

void ExpectSameAsTrace(const MultiplyPage& page, const QJsonObject& trace) {
  const CopyTable* rows = page.Positions();
  const QJsonArray positions = trace["positions"].toArray();
  ASSERT_EQ(rows->rowCount(), positions.size());
  // The count does not depend on k; even the cases with k = 0 and k = 1 go through all 159
  // positions.
  ASSERT_EQ(rows->rowCount(), 159);
  for (int i = 0; i < rows->rowCount(); ++i) {
    const QJsonValue p = positions[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(rows->Cell(i, 0).toInt(), p["position"].toInt());
    EXPECT_EQ(rows->Cell(i, 1).toInt(), p["bit"].toInt());
    EXPECT_EQ(rows->Cell(i, 2), Sum(p["double"], 0));
    EXPECT_EQ(rows->Cell(i, 3), Sum(p["double"], 1));
    EXPECT_EQ(rows->Cell(i, 4), Sum(p["add"], 0));
    EXPECT_EQ(rows->Cell(i, 5), Sum(p["add"], 1));
    EXPECT_EQ(rows->Cell(i, 6), PointOf(p["q"]));
  }
  // Looks a value up by its label, so the order of rows is free. A missing label gives an empty
  // text, which then fails against the trace's value.
  const auto value = [&page](const QString& name) {
    for (int r = 0; r < page.Values()->rowCount(); ++r)
      if (page.Values()->Cell(r, 0) == name) return page.Values()->Cell(r, 1);
    return QString();
  };
  EXPECT_EQ(value("结果 k·G"), PointOf(trace["result"]));
  const QJsonObject textbook = trace["textbook"].toObject();
  ASSERT_FALSE(textbook.isEmpty());
  const QJsonArray steps = textbook["steps"].toArray();
  const CopyTable* table = page.Textbook();
  ASSERT_EQ(table->rowCount(), steps.size());
  // The top digit only starts the sum, so k = 7, binary 111, takes 2 steps and k = 28, binary
  // 11100, takes 4. max keeps a k without digits from asking for -1 steps.
  EXPECT_EQ(steps.size(), std::max(textbook["digits"].toInt() - 1, 0));
  for (int i = 0; i < table->rowCount(); ++i) {
    const QJsonValue step = steps[i];
    SCOPED_TRACE("textbook " + std::to_string(i));
    EXPECT_EQ(table->Cell(i, 0).toInt(), step["digit"].toInt());
    EXPECT_EQ(table->Cell(i, 1).toInt(), step["bit"].toInt());
    EXPECT_EQ(table->Cell(i, 2), TextbookSum(step["double"], 0));
    EXPECT_EQ(table->Cell(i, 3), TextbookSum(step["double"], 1));
    EXPECT_EQ(table->Cell(i, 4), TextbookSum(step["add"], 0));
    EXPECT_EQ(table->Cell(i, 5), TextbookSum(step["add"], 1));
    EXPECT_EQ(table->Cell(i, 6), MaybePoint(step["q"]));
  }
  // Unlike the program's result above, this one may be the point at infinity, so it goes through
  // MaybePoint.
  EXPECT_EQ(value("教科书的结果 k·G"), MaybePoint(textbook["result"]));
  EXPECT_EQ(value("两者相同").startsWith("是"), textbook["same_as_program"].toBool());
  EXPECT_EQ(value("k 的二进制"), trace["k_binary"].toString());
  EXPECT_EQ(value("实际的乘数"), trace["multiplier"].toString());
  const QJsonValue first = trace["first_without_value"];
  // Null and position 0 are both read as no failing step, and the page must then say that each
  // step had a value.
  if (first.isNull() || first["position"].toInt() == 0) {
    EXPECT_EQ(value("第一个没有值的步骤"), "无：每一步都有值");
  } else {
    EXPECT_EQ(value("第一个没有值的步骤"), QStringLiteral("位置 %1 的%2")
                                                  .arg(first["position"].toInt())
                                                  .arg(first["step"].toString() == "doubling" ? "倍点" : "加法"));
  }
}

}  // namespace

TEST(MultiplyPage, TypedValuesShowThe159PositionsOfTraceMul) {
  for (const MulCase& c : Cases) {
    SCOPED_TRACE(c.values[0] + " k=" + c.values[4]);
    MultiplyPage page;
    ASSERT_TRUE(page.SetValues(QString::fromStdString(c.values[0]), QString::fromStdString(c.values[1]),
                               QString::fromStdString(c.values[2]), QString::fromStdString(c.values[3]),
                               QString::fromStdString(c.values[4])));
    std::vector<std::string> args{"trace", "mul"};
    // The values are stored in the order trace mul takes them, which is also the order of
    // SetValues.
    args.insert(args.end(), c.values.begin(), c.values.end());
    args.push_back("--textbook");
    args.push_back("--json");
    // The exit status is part of the expectation: a run that met a sum without a value ends with 1
    // and still prints the JSON to compare.
    ExpectSameAsTrace(page, CliJson(args, c.status));
  }
}

TEST(MultiplyPage, TheKeySetShowsItsValuesAndKEqualsKTimesG) {
  const EccKeySet& keys = FixedKeySet();
  MultiplyPage page;
  page.SetKeySet(keys);
  const QJsonObject trace = CliJson({"trace", "mul", Decimal(&keys.p), Decimal(&keys.a), Decimal(&keys.Gx),
                                     Decimal(&keys.Gy), Decimal(&keys.k), "--textbook", "--json"});
  ExpectSameAsTrace(page, trace);
  // Ties the trace to the key set itself: multiplying G by k must give the stored public point K.
  // The page was compared with the same trace just before.
  EXPECT_EQ(PointOf(trace["result"]).toStdString(), "(" + Decimal(&keys.Kx) + ", " + Decimal(&keys.Ky) + ")");
  // b' is the standard test's: G's y is the integer square root.
  const QJsonObject standard = CliJson({"trace", "standard-test", "--seed", std::to_string(FixedSecond), "--json"});
  QString bPrime;
  bool hasB = false;
  for (int r = 0; r < page.Values()->rowCount(); ++r) {
    // b must match the whole label, so the b′ row cannot pass for it; b′ is matched by its
    // beginning, since its label may go on.
    hasB |= page.Values()->Cell(r, 0) == "b";
    if (page.Values()->Cell(r, 0).startsWith("b′")) bPrime = page.Values()->Cell(r, 1);
  }
  EXPECT_TRUE(hasB);
  EXPECT_EQ(bPrime, standard["curve"]["b_prime"].toString());
}

TEST(MultiplyPage, OnASmallCurveTheChosenRowMarksItsRunningPoint) {
  MultiplyPage page;
  // Both spies are connected before SetValues, so signals sent during that call are counted too.
  QSignalSpy curves(&page, &MultiplyPage::SmallCurveShown);
  QSignalSpy marks(&page, &MultiplyPage::RunningPoint);
  ASSERT_TRUE(page.SetValues("23", "1", "3", "10", "1"));
  ASSERT_EQ(curves.size(), 1);
  // Worked out, b′ = 10² − 3³ − 1·3 = 70, and 70 leaves 1 modulo 23.
  EXPECT_EQ(curves[0][2].value<long>(), 1);  // b' of (3, 10) with a = 1: the textbook curve
  page.Positions()->selectRow(0);
  // Exactly one mark since the spy was connected, so SetValues sent none and choosing the row sent
  // this one.
  ASSERT_EQ(marks.size(), 1);
  const auto q = marks[0][0].value<std::optional<SmallPoint>>();
  ASSERT_TRUE(q.has_value());
  EXPECT_EQ(PointName(q), page.Positions()->Cell(0, 6));
  // What trace mul refuses, the page refuses.
  EXPECT_FALSE(page.SetValues("23", "x", "3", "10", "1"));
  // 24 is not a prime.
  EXPECT_FALSE(page.SetValues("24", "1", "3", "10", "1"));
  // The x coordinate 30 is not below p = 23.
  EXPECT_FALSE(page.SetValues("23", "1", "30", "10", "1"));
  // A equal to p is the first value past the allowed 0 to 22.
  EXPECT_FALSE(page.SetValues("23", "23", "3", "10", "1"));
}
