// velantrix-cli trace des as a student reads it: the short form as it always
// was, textbook DES with the published answers, the lines where the program's
// cipher leaves the standard, and cell groups that read as their hex.

#include <unistd.h>

#include <bitset>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/CliProcess.h"
#include "tests/support/KnownAnswerFile.h"

namespace {

using Json = nlohmann::ordered_json;
using Args = std::vector<std::string>;

// Runs the CLI with "trace des" put in front of args and hands back its status and output. The
// stem is worked out on the first call and shared by later ones. The process id in the folder name
// keeps test processes that run side by side from using the same path.
RunResult Trace(Args args) {
  static const std::string stem = [] {
    const std::string folder = testing::TempDir() + "trace_des_" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    return folder + "/run";
  }();
  args.insert(args.begin(), {"trace", "des"});
  return RunProcess(VELANTRIX_CLI_PATH, args, stem);
}

// A failed exit status is recorded with EXPECT because ASSERT can't be used in a function that
// returns a value. Parsing therefore goes ahead, and output that isn't JSON makes parse throw,
// which ends the calling test as failed.
Json TraceJson(Args args) {
  args.push_back("--json");
  const RunResult r = Trace(args);
  EXPECT_EQ(r.status, 0) << r.err;
  return Json::parse(r.out);
}

// Blank lines inside the text are kept, but the newline at the very end adds no empty last line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first line that starts, after its indent, with start.
std::string LineStarting(const std::string& text, const std::string& start) {
  for (const std::string& line : Lines(text)) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos && line.compare(first, start.size(), start) == 0) return line.substr(first);
  }
  return "<none>";
}

struct SummaryCase {
  const char* file;  // tests/data/trace-des-summary/, as the trace printed it before it showed the rounds' insides
  // The arguments without --summary, which the test adds to each case.
  Args args;
};

TEST(TraceDes, SummaryIsTheShortFormAsItWas) {
  const std::string key16 = "61626364656667683132333435363738";
  for (const SummaryCase& c : std::vector<SummaryCase>{
           {"triple.txt", {key16, "68656c6c6f"}},
           {"triple-decrypt.txt", {key16, "0f0903340e1b0446", "--decrypt"}},
           {"short-key.txt", {"0102", "ffffffffffffffff"}},
           {"single-decrypt.txt", {"6162636465666768", "cf240b587fac1b24", "--single", "--decrypt"}},
       }) {
    SCOPED_TRACE(c.file);
    Args args = c.args;
    args.push_back("--summary");
    const RunResult r = Trace(args);
    ASSERT_EQ(r.status, 0) << r.err;
    // The whole output is compared byte for byte, so a change in spacing or in the final newline
    // fails too.
    EXPECT_EQ(r.out, ReadFile(std::string(VELANTRIX_TEST_DATA_DIR "/trace-des-summary/") + c.file));
  }
}

TEST(TraceDes, StandardGivesThePublishedAnswers) {
  const RunResult text = Trace({"133457799bbcdff1", "0123456789abcdef", "--standard"});
  ASSERT_EQ(text.status, 0) << text.err;
  // The newline in front makes the answer the whole last line, not merely the end of a longer one.
  EXPECT_TRUE(text.out.ends_with("\n85e813540f0ab405\n"));
  EXPECT_TRUE(Trace({"133457799bbcdff1", "85e813540f0ab405", "--standard", "--decrypt"}).out.ends_with(
      "\n0123456789abcdef\n"));

  // The same input again as JSON, so that each round's values can be checked by key, next to the
  // text from the first run.
  const Json trace = TraceJson({"133457799bbcdff1", "0123456789abcdef", "--standard"});
  EXPECT_EQ(trace["cipher"], "standard");
  ASSERT_EQ(trace["passes"].size(), 1u);
  const Json& pass = trace["passes"][0];
  const Json& schedule = trace["key_schedules"][0];
  for (const KnownAnswerCase& c : ReadKnownAnswerFile(VELANTRIX_TEST_DATA_DIR "/des_standard_example.vec",
                                                      {"Round", "RoundKey", "C", "D", "L", "R"})) {
    SCOPED_TRACE(c.Where());
    // Round 0 stands for the state before the first round: the initial halves, C0 and D0. Round n
    // is at index n - 1 of the arrays, so round 16 reads rounds[15].
    const auto round = static_cast<std::size_t>(c.Integer("Round"));
    const Json& halves = round == 0 ? pass["initial"] : pass["rounds"][round - 1];
    EXPECT_EQ(halves["l"]["hex"], c.Text("L"));
    EXPECT_EQ(halves["r"]["hex"], c.Text("R"));
    EXPECT_EQ(round == 0 ? schedule["c0"] : schedule["shifts"][round - 1]["c"], c.Text("C"));
    EXPECT_EQ(round == 0 ? schedule["d0"] : schedule["shifts"][round - 1]["d"], c.Text("D"));
    // Round 0 has no round key, and round - 1 would wrap around to a huge unsigned index below.
    if (round == 0) continue;
    EXPECT_EQ(schedule["shifts"][round - 1]["round_key"]["hex"], c.Text("RoundKey"));
    // The round keys appear both in the key schedule and in the pass. They agree index by index
    // here because the trace encrypts.
    EXPECT_EQ(pass["round_keys"][round - 1]["hex"], c.Text("RoundKey"));
    // The text shows the same round key and halves.
    EXPECT_NE(LineStarting(text.out, "K" + std::to_string(round) + " = ").find("(" + c.Text("RoundKey") + ")"),
              std::string::npos);
    // The " = " in the search text keeps R1 from matching R10 to R16.
    EXPECT_NE(LineStarting(text.out, "R" + std::to_string(round) + " = ").find("(" + c.Text("R") + ")"),
              std::string::npos);
  }
}

// S1 to S8 of every round: the value's four cells, highest bit first when reversed says so.
void ExpectSBoxOrder(const std::string& text, bool highestFirst) {
  int lookups = 0;
  for (const std::string& line : Lines(text)) {
    unsigned box = 0;
    unsigned value = 0;
    char input[7] = {};
    char output[5] = {};
    // The starred fields are read but not stored or counted, so a full match gives 4. The widths 6
    // and 4 leave room for the closing null in the buffers. Lines of any other shape are skipped.
    if (std::sscanf(line.c_str(), " S%u: %6s row %*u column %*u value %u out %4s", &box, input, &value, output) != 4)
      continue;
    ++lookups;
    std::string written = std::bitset<4>(value).to_string();
    // Value 8 is 1000 with the highest bit first and 0001 the other way round.
    if (!highestFirst) written = std::string(written.rbegin(), written.rend());
    EXPECT_EQ(output, written) << line;
  }
  // Eight boxes in each of the 16 rounds of one pass. Without this count, a change in the line
  // format would match nothing and the test would still pass.
  EXPECT_EQ(lookups, 8 * 16);
}

TEST(TraceDes, TheThreeDeparturesShowWhereTheNoteSays) {
  const Args args = {"133457799bbcdff1", "0123456789abcdef", "--single"};
  const RunResult program = Trace(args);
  Args standardArgs = args;
  // Replaces --single, so the mode flag must stay last in args.
  standardArgs.back() = "--standard";
  const RunResult standard = Trace(standardArgs);
  ASSERT_EQ(program.status, 0);
  ASSERT_EQ(standard.status, 0);
  // The note names the lines.
  for (const char* line : {"\"cells =\"", "\"in cells =\"", "\"S1:\" to \"S8:\""}) {
    EXPECT_NE(program.out.find(line), std::string::npos) << line;
    EXPECT_NE(standard.out.find(line), std::string::npos) << line;
  }
  EXPECT_NE(program.out.find("see the line \"L16 R16 =\""), std::string::npos);
  EXPECT_NE(standard.out.find("see the line \"R16 L16 =\""), std::string::npos);

  // 1. The same key bytes give other cells: 13 is 11001000 in the program's order, 00010011 in the standard's.
  EXPECT_EQ(LineStarting(program.out, "cells = ").substr(0, 17), "cells = 11001000 ");
  // 17 characters are the label's 8, the first byte's 8 cells and the blank after them.
  // LineStarting matches at the start of the line, so "in cells = " isn't taken for this one.
  EXPECT_EQ(LineStarting(standard.out, "cells = ").substr(0, 17), "cells = 00010011 ");
  EXPECT_EQ(LineStarting(program.out, "in cells = ").substr(0, 20), "in cells = 10000000 ");
  // The first data byte is 01, so its single set bit is the last cell here and the first cell in
  // the program's order.
  EXPECT_EQ(LineStarting(standard.out, "in cells = ").substr(0, 20), "in cells = 00000001 ");
  // 2. The S-box values' cells.
  ExpectSBoxOrder(program.out, false);
  ExpectSBoxOrder(standard.out, true);
  // 3. The halves the final permutation takes.
  for (const auto& [what, out, first, second] :
       {std::tuple{"program", program.out, "l", "r"}, std::tuple{"standard", standard.out, "r", "l"}}) {
    SCOPED_TRACE(what);
    // The label is wrapped in a std::string so that its text is compared, not its pointer.
    Args jsonArgs = std::string(what) == "standard" ? standardArgs : args;
    const Json pass = TraceJson(jsonArgs)["passes"][0];
    const Json& last = pass["rounds"][15];
    // The program joins L16 and R16 as they stand, while the standard puts R16 first. The final
    // permutation takes the joined value.
    EXPECT_EQ(pass["preoutput"]["hex"], last[first]["hex"].get<std::string>() + last[second]["hex"].get<std::string>());
    const std::string label = std::string(what) == "standard" ? "R16 L16 = " : "L16 R16 = ";
    EXPECT_TRUE(LineStarting(out, label).ends_with("(" + pass["preoutput"]["hex"].get<std::string>() + ")"));
  }
}

// Every "= cells (hex)" of whole bytes: each group of 8 cells is its byte,
// read as written (the standard) or backwards (the program, as its header says).
TEST(TraceDes, ByteGroupsReadAsTheirHex) {
  for (const bool standard : {false, true}) {
    SCOPED_TRACE(standard ? "standard" : "program");
    // Both modes get the same key and data, so only the order of the cells differs.
    const Args args = {"6162636465666768", "68656c6c6f", standard ? "--standard" : "--single"};
    const RunResult r = Trace(args);
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find(standard ? "each group of 8 cells reads as its byte's hex"
                                  : "a byte's 8 cells read backwards give its hex (00010000 is 08)"),
              std::string::npos);
    int checked = 0;
    for (const std::string& line : Lines(r.out)) {
      const std::size_t equals = line.rfind(" = ");
      const std::size_t open = line.rfind(" (");
      // Skips lines that lack either mark, or whose last parenthesis opens before the last equals
      // sign.
      if (equals == std::string::npos || open == std::string::npos || open < equals) continue;
      std::istringstream groups(line.substr(equals + 3, open - equals - 3));
      // Starts after the blank and the opening parenthesis and leaves out the closing one.
      const std::string hex = line.substr(open + 2, line.size() - open - 3);
      std::vector<std::string> bytes;
      for (std::string group; groups >> group;) bytes.push_back(group);
      // Keeps only lines whose first group has 8 cells and whose hex has two digits per group,
      // which leaves out values split into groups of another size.
      if (bytes.empty() || bytes[0].size() != 8 || bytes.size() * 2 != hex.size()) continue;
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string bits = bytes[i];
        // For 08 the program writes 00010000, which turned round is 00001000, or 8.
        if (!standard) bits = std::string(bits.rbegin(), bits.rend());
        EXPECT_EQ(std::stoul(bits, nullptr, 2), std::stoul(hex.substr(2 * i, 2), nullptr, 16)) << line;
      }
      // Counts lines, not bytes, so the total below shows that none of the expected lines slipped
      // past the filters.
      ++checked;
    }
    // cells, in cells, L0, R0, f and the halves of 16 rounds, and L16 R16.
    EXPECT_EQ(checked, 2 + 2 + 16 * 3 + 1);
  }
}

}  // namespace
