// The known-answer file reader: cases, values and the errors it reports.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/KnownAnswerFile.h"

namespace {

// The names a case must have in these tests; "Out" is left out and serves as the unknown one.
const std::vector<std::string> CaseNames = {"Label", "Count", "In"};

std::vector<KnownAnswerCase> Parse(const std::string& text) {
  std::istringstream stream(text);
  return ParseKnownAnswers(stream, "t.vec", CaseNames);
}

// Hands back the message as a string so that a table can compare it. Text that parses without
// error gives "(no error)", which then shows up as a mismatch.
std::string ErrorOf(const std::string& text) {
  try {
    Parse(text);
  } catch (const KnownAnswerError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(KnownAnswerFile, CasesAreBlocksOfNamedValues) {
  const std::vector<KnownAnswerCase> cases = Parse(
      "# header\n"
      "\n\n"
      "Label = first, with = inside\n"
      "Count=-12\n"
      "  In   =  00Ff7a  \r\n"
      "\n"
      "# between cases\n"
      "In = \n"
      "# inside a case\n"
      "Count = 9223372036854775807\n"
      "Label = second\n");  // the last case ends with the text
  ASSERT_EQ(cases.size(), 2U);

  EXPECT_EQ(cases[0].Where(), "t.vec:4");
  // The values are compared as stored: trimmed, with the hex digits in the case they were written
  // in and the second '=' kept.
  EXPECT_EQ(cases[0].Values(), (std::map<std::string, std::string>{
                                   {"Label", "first, with = inside"}, {"Count", "-12"}, {"In", "00Ff7a"}}));
  EXPECT_EQ(cases[0].Integer("Count"), -12);
  EXPECT_EQ(cases[0].Int32("Count"), -12);
  EXPECT_EQ(cases[0].Bytes("In"), (std::vector<unsigned char>{0x00, 0xFF, 0x7A}));

  EXPECT_EQ(cases[1].Where(), "t.vec:9");
  EXPECT_EQ(cases[1].Text("Label"), "second");
  // The largest long long, so the top of the range is still accepted.
  EXPECT_EQ(cases[1].Integer("Count"), 9223372036854775807LL);
  EXPECT_TRUE(cases[1].Bytes("In").empty());
}

TEST(KnownAnswerFile, AnEmptyTextHoldsNoCases) {
  EXPECT_TRUE(Parse("").empty());
  // Comments and blank lines alone never open a case, so no missing names are reported.
  EXPECT_TRUE(Parse("# only comments\n\n# and blank lines\n").empty());
}

TEST(KnownAnswerFile, MalformedTextIsReportedAtItsLine) {
  const std::string good = "Label = a\nCount = 1\nIn = 00\n";
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"Label a\n", "t.vec:1: expected 'Name = value': Label a"},
      {"= 1\n", "t.vec:1: expected 'Name = value': = 1"},
      {"Label = a\nIn put = 00\n", "t.vec:2: expected 'Name = value': In put = 00"},
      {good + "\nLabel = b\nCount = 2\nOut = 00\n", "t.vec:7: unknown name Out"},
      {"label = a\n", "t.vec:1: unknown name label"},
      {"Label = a\nCount = 1\nLabel = b\n", "t.vec:3: Label given twice in one case"},
      {"# c\nLabel = a\nCount = 1\n\n", "t.vec:2: the case has no In"},
      {good + "\n\nCount = 1\nIn = 00\n", "t.vec:6: the case has no Label"},
  };
  for (const auto& c : cases) {
    // Adds the input text to a failure message, which tells the table's rows apart.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ErrorOf(c.text), c.error);
  }
}

TEST(KnownAnswerFile, BadValuesAreReportedAtTheirLine) {
  const std::vector<KnownAnswerCase> cases = Parse(
      "Label = a\nCount = 12x\nIn = 0\n"
      "\n"
      "Label = 2\nCount = 9223372036854775808\nIn = 0g\n"
      "\n"
      "Label = 0\nCount = 2147483648\nIn = \n"
      "\n"
      "Label = 1\nCount = -\nIn = 00\n");
  ASSERT_EQ(cases.size(), 4U);
  // Takes any accessor call as a lambda and returns its error message, whatever type the accessor
  // itself returns.
  const auto errorOf = [](auto read) -> std::string {
    try {
      read();
    } catch (const KnownAnswerError& e) {
      return e.what();
    }
    return "(no error)";
  };
  EXPECT_EQ(errorOf([&] { cases[0].Integer("Count"); }), "t.vec:2: Count: not a decimal integer: '12x'");
  EXPECT_EQ(errorOf([&] { cases[0].Bytes("In"); }), "t.vec:3: In: odd number of hex digits");
  EXPECT_EQ(errorOf([&] { cases[0].Flag("Label"); }), "t.vec:1: Label: not 0 or 1: 'a'");
  // A missing name is reported at the case's first line, having no line of its own.
  EXPECT_EQ(errorOf([&] { cases[0].Text("Out"); }), "t.vec:1: Out: not in this case");
  // One more than the largest long long: all digits, so it passes the form check and fails on
  // range.
  EXPECT_EQ(errorOf([&] { cases[1].Integer("Count"); }), "t.vec:6: Count: out of range: 9223372036854775808");
  EXPECT_EQ(errorOf([&] { cases[1].Bytes("In"); }), "t.vec:7: In: not a hex digit in '0g'");
  EXPECT_EQ(errorOf([&] { cases[1].Flag("Label"); }), "t.vec:5: Label: not 0 or 1: '2'");
  EXPECT_EQ(errorOf([&] { cases[2].Int32("Count"); }), "t.vec:10: Count: out of range: 2147483648");
  // The text Int32 has just refused fits the wider type, so the limit belongs to the accessor and
  // not to the file.
  EXPECT_EQ(cases[2].Integer("Count"), 2147483648LL);
  EXPECT_FALSE(cases[2].Flag("Label"));
  EXPECT_EQ(errorOf([&] { cases[3].Integer("Count"); }), "t.vec:14: Count: not a decimal integer: '-'");
  EXPECT_TRUE(cases[3].Flag("Label"));
}

TEST(KnownAnswerFile, AFileThatDoesNotOpenIsNamed) {
  // The directory doesn't exist, so the open must fail.
  const std::string path = testing::TempDir() + "no_such_dir/none.vec";
  try {
    ReadKnownAnswerFile(path, CaseNames);
    // Reached only when nothing was thrown; without it the test would pass in that case.
    ADD_FAILURE() << "no error";
  } catch (const KnownAnswerError& e) {
    EXPECT_EQ(std::string(e.what()), path + ": cannot open");
  }
}

TEST(HexBytes, RoundTripAndRejectBadDigits) {
  const std::vector<unsigned char> bytes = {0x00, 0x09, 0xA0, 0xFF, 0x5C};
  // 0x00 and 0x09 check that leading zeros are kept, so each byte gives two digits.
  EXPECT_EQ(BytesToLowerHex(bytes.data(), bytes.size()), "0009a0ff5c");
  EXPECT_EQ(HexToBytes("0009A0fF5c"), bytes);
  EXPECT_EQ(BytesToLowerHex(bytes.data(), 0), "");
  EXPECT_THROW(HexToBytes("abc"), std::invalid_argument);
  // This has an even length, so it gets past the size check and is refused for the 'x'; there is
  // no prefix handling.
  EXPECT_THROW(HexToBytes("0x"), std::invalid_argument);
  // HexToBytes doesn't trim; in files the parser has already done so.
  EXPECT_THROW(HexToBytes(" 0"), std::invalid_argument);
}

}  // namespace
