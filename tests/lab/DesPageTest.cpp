// The DES page against velantrix-cli trace des --json and trace des
// --standard --json: the passes, round keys, key schedules and the inside of
// every round, by row and column, for the program's cipher and textbook DES
// side by side, and the three places where they part.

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

// Key and block are hex digits, handed unchanged to the page and to the command line, so both
// sides start from the same text. No expected result is stored here: it comes from the CLI's JSON.
struct DesCase {
  std::string key;
  std::string block;
  bool decrypt;
  bool single;
};

// Full and short inputs are mixed on purpose: the key 00 is one byte and the block 68656c6c6f
// five, so the page and the CLI must treat short input alike. The last two cases undo each other
// on the textbook side: the output of the first is the block of the second.
const DesCase Cases[] = {
    {"0123456789abcdeffedcba9876543210", "0123456789abcdef", false, false},
    {"0123456789abcdeffedcba9876543210", "0123456789abcdef", true, false},
    {"6162636465666768", "68656c6c6f", false, true},
    {"00", "ff", false, false},
    {"133457799bbcdff1", "0123456789abcdef", false, true},  // the standard's worked example: 85e813540f0ab405
    {"133457799bbcdff1", "85e813540f0ab405", true, true},
};

// Finds a column by its header text, so the checks that use it survive a reordering of columns but
// not a renamed header. Each column needs a header item, since horizontalHeaderItem gives null
// where none was set.
int Column(const CopyTable* table, const QString& header) {
  for (int c = 0; c < table->columnCount(); ++c)
    if (table->horizontalHeaderItem(c)->text() == header) return c;
  // ADD_FAILURE records the failure without returning, because FAIL and ASSERT can only be used in
  // functions that return void. Column 0 is then returned so that the caller still has an index to
  // read.
  ADD_FAILURE() << "no column " << header.toStdString();
  return 0;
}

QString Cell(const CopyTable* table, int row, const QString& header) { return table->Cell(row, Column(table, header)); }

// Puts a space before each group but the first, so there is none at either end: 0110100011 in
// groups of 8 becomes 01101000 11.
QString Grouped(const QString& cells, int group) {
  QString text;
  for (qsizetype i = 0; i < cells.size(); ++i) {
    if (i > 0 && i % group == 0) text += ' ';
    text += cells[i];
  }
  return text;
}

// The round table's rows 1-16 and the key schedule's rows against one pass of a trace.
void ExpectInsides(const CopyTable* rounds, const CopyTable* schedule, const QJsonObject& pass,
                   const QJsonObject& trace) {
  const QJsonArray json = pass["rounds"].toArray();
  // A failed ASSERT leaves only this helper; the test that called it goes on with its next check.
  // Row 0 is the initial permutation, so round r of the zero-based JSON array stands in row r + 1,
  // up to row 16.
  ASSERT_EQ(rounds->rowCount(), 17);
  EXPECT_EQ(Cell(rounds, 0, "L（十六进制）"), pass["initial"]["l"]["hex"].toString());
  for (int r = 0; r < 16; ++r) {
    SCOPED_TRACE("round " + std::to_string(r + 1));
    const QJsonObject round = json[r].toObject();
    EXPECT_EQ(Cell(rounds, r + 1, "E（十六进制）"), round["expanded"]["hex"].toString());
    EXPECT_EQ(Cell(rounds, r + 1, "E ⊕ K（十六进制）"), round["mixed"]["hex"].toString());
    // The page spaces its bits for reading while the trace writes them in one run, so the spaces
    // are dropped first. Cell returns a copy, and the table itself stays as it was.
    EXPECT_EQ(Cell(rounds, r + 1, "E ⊕ K（位）").remove(' '), round["mixed"]["cells"].toString());
    const QJsonArray boxes = round["sboxes"].toArray();
    ASSERT_EQ(boxes.size(), 8);
    for (int b = 0; b < 8; ++b) {
      const QJsonObject box = boxes[b].toObject();
      // One cell holds the whole lookup, so its text is rebuilt from five trace fields. Input
      // 011000 with row 0, column 12, value 5 and output 0101 must read 011000：行 0，列 12，值 5，写出
      // 0101. The headers count the boxes from S1, hence b + 1.
      EXPECT_EQ(Cell(rounds, r + 1, QStringLiteral("S%1 查表").arg(b + 1)),
                QStringLiteral("%1：行 %2，列 %3，值 %4，写出 %5")
                    .arg(box["input"].toString())
                    .arg(box["row"].toInt())
                    .arg(box["column"].toInt())
                    .arg(box["value"].toInt())
                    .arg(box["output"].toString()));
    }
    EXPECT_EQ(Cell(rounds, r + 1, "S 盒输出（十六进制）"), round["substituted"]["hex"].toString());
    EXPECT_EQ(Cell(rounds, r + 1, "P（十六进制）"), round["permuted"]["hex"].toString());
    EXPECT_EQ(Cell(rounds, r + 1, "L（十六进制）"), round["l"]["hex"].toString());
    EXPECT_EQ(Cell(rounds, r + 1, "R（十六进制）"), round["r"]["hex"].toString());
  }
  // Schedules are listed apart from the passes and matched by key number, so passes with the same
  // key can share one. With no match the value stays null and the isObject check below ends the
  // helper.
  QJsonValue keySchedule;
  for (const QJsonValue& s : trace["key_schedules"].toArray())
    if (s["key"].toInt() == pass["key"].toInt()) keySchedule = s;
  ASSERT_TRUE(keySchedule.isObject());
  ASSERT_EQ(schedule->rowCount(), 18);  // the key's bytes, PC-1, then 16 shifts
  EXPECT_EQ(Cell(schedule, 0, "十六进制"), keySchedule["bytes"].toString());
  // In row 0 the C column carries all bits of the key, not a C half. The grouping by eight is part
  // of what is compared here, unlike in the rows below, where spaces are removed.
  EXPECT_EQ(Cell(schedule, 0, "C（位）"), Grouped(keySchedule["cells"]["cells"].toString(), 8));
  EXPECT_EQ(Cell(schedule, 1, "十六进制"), keySchedule["pc1"]["hex"].toString());
  EXPECT_EQ(Cell(schedule, 1, "C（位）").remove(' '), keySchedule["c0"].toString());
  EXPECT_EQ(Cell(schedule, 1, "D（位）").remove(' '), keySchedule["d0"].toString());
  const QJsonArray shifts = keySchedule["shifts"].toArray();
  ASSERT_EQ(shifts.size(), 16);
  // The first two rows are taken by the key and PC-1, so shift i stands in row i + 2 and the
  // sixteenth in row 17, the last one. Its hexadecimal column holds the round key drawn from that
  // shift.
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE("shift " + std::to_string(i + 1));
    const QJsonObject shift = shifts[i].toObject();
    EXPECT_EQ(Cell(schedule, i + 2, "左移").toInt(), shift["shift"].toInt());
    EXPECT_EQ(Cell(schedule, i + 2, "C（位）").remove(' '), shift["c"].toString());
    EXPECT_EQ(Cell(schedule, i + 2, "D（位）").remove(' '), shift["d"].toString());
    EXPECT_EQ(Cell(schedule, i + 2, "十六进制"), shift["round_key"]["hex"].toString());
  }
}

// The page illustrates the box difference with a single lookup, S1 of round 1, so only that one is
// read from the pass. Value 5 with output 0101 gives 值 5 写作 0101.
QString SBoxCell(const QJsonObject& pass) {
  const QJsonObject box = pass["rounds"][0]["sboxes"][0].toObject();
  return QStringLiteral("值 %1 写作 %2").arg(box["value"].toInt()).arg(box["output"].toString());
}

}  // namespace

// Runs each case through a fresh page and through the CLI, then walks the passes of the trace. The
// passes table lists them all at once, while the keys, rounds and schedule tables show one pass at
// a time.
TEST(DesPage, PassesRoundKeysAndRoundsAreThoseOfTraceDes) {
  for (const DesCase& c : Cases) {
    SCOPED_TRACE(c.key + " " + c.block);
    DesPage page;
    // The third argument says that both texts are hex digits; false would take them as plain text.
    // Everything below reads tables filled by this call, so a refusal ends the test.
    ASSERT_TRUE(page.SetInput(QString::fromStdString(c.key), QString::fromStdString(c.block), true, c.decrypt,
                              c.single));
    std::vector<std::string> args{"trace", "des", c.key, c.block, "--json"};
    if (c.decrypt) args.push_back("--decrypt");
    if (c.single) args.push_back("--single");
    const QJsonObject trace = CliJson(args);
    const QJsonArray passes = trace["passes"].toArray();
    // The number of passes is taken from the trace, so the same loop serves cases with and without
    // --single.
    ASSERT_EQ(page.Passes()->rowCount(), passes.size());
    for (int i = 0; i < passes.size(); ++i) {
      const QJsonObject pass = passes[i].toObject();
      EXPECT_EQ(page.Passes()->Cell(i, 3), pass["in"].toString());
      EXPECT_EQ(page.Passes()->Cell(i, 4), pass["out"].toString());
      // Must come before the tables below are read, or they would still show another pass.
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
        // The key number is read from the trace and not assumed to be r + 1, because DES
        // decryption takes its round keys backwards: its round 1 uses K16.
        EXPECT_EQ(page.Rounds()->Cell(r + 1, 1), QStringLiteral("K%1").arg(round["round_key"].toInt()));
        EXPECT_EQ(page.Rounds()->Cell(r + 1, 3), round["l"]["hex"].toString());
        EXPECT_EQ(page.Rounds()->Cell(r + 1, 4), round["r"]["hex"].toString());
        // QString::remove edits in place, so it works on a copy of the cell's text.
        EXPECT_EQ(QString(page.Rounds()->Cell(r + 1, 5)).remove(' '), round["l"]["cells"].toString());
      }
      // Columns were read by number above and are read by header text in here, so both the order
      // and the names of the round table's columns are held fixed.
      ExpectInsides(page.Rounds(), page.Schedule(), pass, trace);
      EXPECT_EQ(page.Passes()->Cell(i, 5), pass["preoutput"]["hex"].toString());
    }
    EXPECT_EQ(QString::fromStdString(Hex(page.Working().result)), trace["result"].toString());
  }
}

// Compares the page's textbook tables with a --standard trace, then the departures table with the
// first pass of both traces. The texts of that table are thus built from the same JSON that the
// detailed tables are checked against.
TEST(DesPage, TextbookDesBesideItIsTraceDesStandardAndTheThreePlacesAreMarked) {
  for (const DesCase& c : Cases) {
    SCOPED_TRACE(c.key + " " + c.block);
    DesPage page;
    ASSERT_TRUE(page.SetInput(QString::fromStdString(c.key), QString::fromStdString(c.block), true, c.decrypt,
                              c.single));
    // Textbook DES under the first key: the key's bytes 1-8.
    std::vector<std::string> args{"trace", "des", c.key.substr(0, 16), c.block, "--standard", "--json"};
    // The trace for this side gets no --single: it is already cut to one key of at most 16 hex
    // digits. substr stops at the end of a shorter key, so 00 is passed whole.
    if (c.decrypt) args.push_back("--decrypt");
    const QJsonObject standard = CliJson(args);
    const QJsonObject textbook = standard["passes"][0].toObject();
    ASSERT_EQ(page.TextbookPass()->rowCount(), 1);
    EXPECT_EQ(page.TextbookPass()->Cell(0, 3), textbook["in"].toString());
    EXPECT_EQ(page.TextbookPass()->Cell(0, 4), textbook["out"].toString());
    // With a single pass, the output of that pass is also the result of the whole run, so one cell
    // must equal both.
    EXPECT_EQ(page.TextbookPass()->Cell(0, 4), standard["result"].toString());
    EXPECT_EQ(page.TextbookPass()->Cell(0, 5), textbook["preoutput"]["hex"].toString());
    ExpectInsides(page.TextbookRounds(), page.TextbookSchedule(), textbook, standard);

    // The places, each as both traces show them for the first pass.
    std::vector<std::string> programArgs{"trace", "des", c.key, c.block, "--json"};
    if (c.decrypt) programArgs.push_back("--decrypt");
    if (c.single) programArgs.push_back("--single");
    const QJsonObject program = CliJson(programArgs)["passes"][0].toObject();
    const CopyTable* places = page.Departures();
    ASSERT_EQ(places->rowCount(), 3);
    // The same input bytes are written in two bit orders, lowest bit first for the program and
    // highest first for the textbook: a byte 01 reads 10000000 in the first and 00000001 in the
    // second.
    EXPECT_EQ(places->Cell(0, 2), "最低位在前：" + Grouped(program["in_cells"]["cells"].toString(), 8));
    EXPECT_EQ(places->Cell(0, 3), "最高位在前：" + Grouped(textbook["in_cells"]["cells"].toString(), 8));
    EXPECT_EQ(places->Cell(1, 2), SBoxCell(program));
    EXPECT_EQ(places->Cell(1, 3), SBoxCell(textbook));
    const QJsonObject last = program["rounds"][15].toObject();
    // Looks at the trace alone: the program's preoutput is L16 followed by R16. This backs the
    // fixed wording expected from the page on the next line, which holds no values of its own.
    EXPECT_EQ(program["preoutput"]["cells"].toString(), last["l"]["cells"].toString() + last["r"]["cells"].toString());
    EXPECT_EQ(places->Cell(2, 2), "取 L16 R16，不交换");
    EXPECT_EQ(places->Cell(2, 3), "取 R16 L16，交换左右");
  }
  // The standard's worked example comes out of the textbook side.
  DesPage example;
  ASSERT_TRUE(example.SetInput("133457799bbcdff1", "0123456789abcdef", true, false, true));
  // A known answer written out, so this check does not rest on the CLI agreeing with the page.
  EXPECT_EQ(example.TextbookPass()->Cell(0, 4), "85e813540f0ab405");
}

// The letters a to h are the bytes 61 to 68 and hello is 68656c6c6f, so the text page and the hex
// page must reach the same result.
TEST(DesPage, TextInputIsItsBytesAndBadInputIsSaid) {
  DesPage text;
  ASSERT_TRUE(text.SetInput("abcdefgh", "hello", false, false, true));
  DesPage hex;
  ASSERT_TRUE(hex.SetInput("6162636465666768", "68656c6c6f", true, false, true));
  EXPECT_EQ(text.Working().result, hex.Working().result);
  // Three hex digits leave half a byte over.
  EXPECT_FALSE(hex.SetInput("abc", "00", true, false, false));
  // 34 digits make 17 bytes, one more than the 16 of the longest key in the cases above.
  EXPECT_FALSE(hex.SetInput("00112233445566778899aabbccddeeff00", "00", true, false, false));
  // Nine bytes, one more than a DES block holds.
  EXPECT_FALSE(hex.SetInput("00", "001122334455667788", true, false, false));
}

TEST(DesPage, EveryCellCanBeCopied) {
  DesPage page;
  // The current cell is set before the range, since setting it can itself change the selection,
  // depending on the table's selection mode.
  page.Rounds()->setCurrentCell(1, 3);
  // The range is given as top, left, bottom, right: rows 1 to 2 and columns 3 to 4. The copied
  // text has a tab between cells and a newline between rows, with nothing after the last cell.
  page.Rounds()->setRangeSelected(QTableWidgetSelectionRange(1, 3, 2, 4), true);
  EXPECT_EQ(page.Rounds()->SelectionText(), page.Rounds()->Cell(1, 3) + "\t" + page.Rounds()->Cell(1, 4) + "\n" +
                                                 page.Rounds()->Cell(2, 3) + "\t" + page.Rounds()->Cell(2, 4));
}
