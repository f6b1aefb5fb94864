// The Multiply page against velantrix-cli trace mul --json: every position's
// bit, slopes and points, the first sum without a value and the result.

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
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

const MulCase Cases[] = {
    {{"23", "1", "3", "10", "7"}, 1},     // meets the point at infinity at position 4
    {{"23", "1", "3", "10", "1"}, 0},     {{"23", "1", "0", "1", "0"}, 0},
    {{"97", "2", "3", "6", "12345"}, 1},  {{"997", "7", "1", "173", "65535"}, 0},
};

QString Sum(const QJsonValue& sum, int part) {
  if (sum.isNull()) return QStringLiteral("—");
  if (!sum["has_value"].toBool()) return part == 0 ? "无值" : "无值，Q 不变";
  return part == 0 ? sum["lambda"].toString() : PointOf(sum["point"]);
}

void ExpectSameAsTrace(const MultiplyPage& page, const QJsonObject& trace) {
  const CopyTable* rows = page.Positions();
  const QJsonArray positions = trace["positions"].toArray();
  ASSERT_EQ(rows->rowCount(), positions.size());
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
  const auto value = [&page](const QString& name) {
    for (int r = 0; r < page.Values()->rowCount(); ++r)
      if (page.Values()->Cell(r, 0) == name) return page.Values()->Cell(r, 1);
    return QString();
  };
  EXPECT_EQ(value("结果 k·G"), PointOf(trace["result"]));
  EXPECT_EQ(value("k 的二进制"), trace["k_binary"].toString());
  EXPECT_EQ(value("实际的乘数"), trace["multiplier"].toString());
  const QJsonValue first = trace["first_without_value"];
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
    args.insert(args.end(), c.values.begin(), c.values.end());
    args.push_back("--json");
    ExpectSameAsTrace(page, CliJson(args, c.status));
  }
}

TEST(MultiplyPage, TheKeySetShowsItsValuesAndKEqualsKTimesG) {
  const EccKeySet& keys = FixedKeySet();
  MultiplyPage page;
  page.SetKeySet(keys);
  const QJsonObject trace = CliJson({"trace", "mul", Decimal(&keys.p), Decimal(&keys.a), Decimal(&keys.Gx),
                                     Decimal(&keys.Gy), Decimal(&keys.k), "--json"});
  ExpectSameAsTrace(page, trace);
  EXPECT_EQ(PointOf(trace["result"]).toStdString(), "(" + Decimal(&keys.Kx) + ", " + Decimal(&keys.Ky) + ")");
  // b' differs from b: G's y is the integer square root.
  bool hasB = false;
  for (int r = 0; r < page.Values()->rowCount(); ++r) hasB |= page.Values()->Cell(r, 0) == "b";
  EXPECT_TRUE(hasB);
}

TEST(MultiplyPage, OnASmallCurveTheChosenRowMarksItsRunningPoint) {
  MultiplyPage page;
  QSignalSpy curves(&page, &MultiplyPage::SmallCurveShown);
  QSignalSpy marks(&page, &MultiplyPage::RunningPoint);
  ASSERT_TRUE(page.SetValues("23", "1", "3", "10", "1"));
  ASSERT_EQ(curves.size(), 1);
  EXPECT_EQ(curves[0][2].value<long>(), 1);  // b' of (3, 10) with a = 1: the textbook curve
  page.Positions()->selectRow(0);
  ASSERT_EQ(marks.size(), 1);
  const auto q = marks[0][0].value<std::optional<SmallPoint>>();
  ASSERT_TRUE(q.has_value());
  EXPECT_EQ(PointName(q), page.Positions()->Cell(0, 6));
  // What trace mul refuses, the page refuses.
  EXPECT_FALSE(page.SetValues("23", "x", "3", "10", "1"));
  EXPECT_FALSE(page.SetValues("24", "1", "3", "10", "1"));
  EXPECT_FALSE(page.SetValues("23", "1", "30", "10", "1"));
  EXPECT_FALSE(page.SetValues("23", "23", "3", "10", "1"));
}
