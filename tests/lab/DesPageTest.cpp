// The DES page against velantrix-cli trace des --json: the passes, round keys
// and the halves of every round, by row and column.

#include <QJsonArray>
#include <QJsonObject>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lab/CopyTable.h"
#include "lab/DesPage.h"
#include "teaching/Values.h"
#include "tests/lab/CliJson.h"

namespace {

struct DesCase {
  std::string key;
  std::string block;
  bool decrypt;
  bool single;
};

const DesCase Cases[] = {
    {"0123456789abcdeffedcba9876543210", "0123456789abcdef", false, false},
    {"0123456789abcdeffedcba9876543210", "0123456789abcdef", true, false},
    {"6162636465666768", "68656c6c6f", false, true},
    {"00", "ff", false, false},
};

}  // namespace

TEST(DesPage, PassesRoundKeysAndRoundsAreThoseOfTraceDes) {
  for (const DesCase& c : Cases) {
    SCOPED_TRACE(c.key + " " + c.block);
    DesPage page;
    ASSERT_TRUE(page.SetInput(QString::fromStdString(c.key), QString::fromStdString(c.block), true, c.decrypt,
                              c.single));
    std::vector<std::string> args{"trace", "des", c.key, c.block, "--json"};
    if (c.decrypt) args.push_back("--decrypt");
    if (c.single) args.push_back("--single");
    const QJsonObject trace = CliJson(args);
    const QJsonArray passes = trace["passes"].toArray();
    ASSERT_EQ(page.Passes()->rowCount(), passes.size());
    for (int i = 0; i < passes.size(); ++i) {
      const QJsonObject pass = passes[i].toObject();
      EXPECT_EQ(page.Passes()->Cell(i, 3), pass["in"].toString());
      EXPECT_EQ(page.Passes()->Cell(i, 4), pass["out"].toString());
      page.ShowPass(i);
      const QJsonArray keys = pass["round_keys"].toArray();
      ASSERT_EQ(page.Keys()->rowCount(), 16);
      for (int k = 0; k < 16; ++k) EXPECT_EQ(page.Keys()->Cell(k, 1), keys[k]["hex"].toString());
      const QJsonArray rounds = pass["rounds"].toArray();
      ASSERT_EQ(page.Rounds()->rowCount(), 17);  // the initial permutation, then 16 rounds
      EXPECT_EQ(page.Rounds()->Cell(0, 3), pass["initial"]["l"]["hex"].toString());
      EXPECT_EQ(page.Rounds()->Cell(0, 4), pass["initial"]["r"]["hex"].toString());
      for (int r = 0; r < 16; ++r) {
        const QJsonObject round = rounds[r].toObject();
        EXPECT_EQ(page.Rounds()->Cell(r + 1, 0).toInt(), round["round"].toInt());
        EXPECT_EQ(page.Rounds()->Cell(r + 1, 1), QStringLiteral("K%1").arg(round["round_key"].toInt()));
        EXPECT_EQ(page.Rounds()->Cell(r + 1, 3), round["l"]["hex"].toString());
        EXPECT_EQ(page.Rounds()->Cell(r + 1, 4), round["r"]["hex"].toString());
        EXPECT_EQ(QString(page.Rounds()->Cell(r + 1, 5)).remove(' '), round["l"]["cells"].toString());
      }
    }
    EXPECT_EQ(QString::fromStdString(Hex(page.Working().result)), trace["result"].toString());
  }
}

TEST(DesPage, TextInputIsItsBytesAndBadInputIsSaid) {
  DesPage text;
  ASSERT_TRUE(text.SetInput("abcdefgh", "hello", false, false, true));
  DesPage hex;
  ASSERT_TRUE(hex.SetInput("6162636465666768", "68656c6c6f", true, false, true));
  EXPECT_EQ(text.Working().result, hex.Working().result);
  EXPECT_FALSE(hex.SetInput("abc", "00", true, false, false));
  EXPECT_FALSE(hex.SetInput("00112233445566778899aabbccddeeff00", "00", true, false, false));
  EXPECT_FALSE(hex.SetInput("00", "001122334455667788", true, false, false));
}

TEST(DesPage, EveryCellCanBeCopied) {
  DesPage page;
  page.Rounds()->setCurrentCell(1, 3);
  page.Rounds()->setRangeSelected(QTableWidgetSelectionRange(1, 3, 2, 4), true);
  EXPECT_EQ(page.Rounds()->SelectionText(), page.Rounds()->Cell(1, 3) + "\t" + page.Rounds()->Cell(1, 4) + "\n" +
                                                 page.Rounds()->Cell(2, 3) + "\t" + page.Rounds()->Cell(2, 4));
}
