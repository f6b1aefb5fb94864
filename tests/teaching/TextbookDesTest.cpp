// Textbook DES against the published answers, and the program's cipher as
// textbook DES with exactly three departures.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "teaching/DesWorking.h"
#include "teaching/TextbookDes.h"
#include "tests/support/KnownAnswerFile.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Gives lower-case digits, so the expected strings written in this test have to be lower case too.
std::string Hex(const Bytes& bytes) { return BytesToLowerHex(bytes.data(), bytes.size()); }

// Cells as the standard writes bits: a string of 0 and 1.
std::string Bits(const DesCells& cells) {
  // One character per cell, first cell first, so a wrong number of cells fails a comparison as
  // surely as a wrong bit.
  std::string bits;
  for (unsigned char cell : cells) bits += cell != 0 ? '1' : '0';
  return bits;
}

TEST(TextbookDes, GivesThePublishedAnswersBothWays) {
  for (const KnownAnswerCase& c :
       ReadKnownAnswerFile(VELANTRIX_TEST_DATA_DIR "/des_standard.vec", {"Key", "Plain", "Cipher"})) {
    SCOPED_TRACE(c.Where());
    // The two directions are checked apart, each from the published input. A round trip alone
    // would also pass for a cipher that is wrong in the same way both ways.
    const DesWorking encrypted = WorkTextbookDes(c.Bytes("Key"), c.Bytes("Plain"), false);
    EXPECT_EQ(Hex(encrypted.result), c.Text("Cipher"));
    const DesWorking decrypted = WorkTextbookDes(c.Bytes("Key"), c.Bytes("Cipher"), true);
    EXPECT_EQ(Hex(decrypted.result), c.Text("Plain"));
  }
}

TEST(TextbookDes, FollowsTheWorkedExampleRoundByRound) {
  const DesWorking working = WorkTextbookDes(HexToBytes("133457799bbcdff1"), HexToBytes("0123456789abcdef"), false);
  ASSERT_EQ(working.passes.size(), 1u);
  const DesPass& pass = working.passes[0];
  const DesKeySchedule& schedule = working.schedules.at(0);
  // 56 cells are left of the 64-bit key, since the first key permutation drops the eight parity
  // bits. The first 28 are C and the rest D.
  EXPECT_EQ(Bits(schedule.permuted), "11110000110011001010101011110101010101100110011110001111");
  const auto cases = ReadKnownAnswerFile(VELANTRIX_TEST_DATA_DIR "/des_standard_example.vec",
                                         {"Round", "RoundKey", "C", "D", "L", "R"});
  // Seventeen entries: the state before the first round, numbered 0, and the sixteen rounds.
  ASSERT_EQ(cases.size(), 17u);
  for (const KnownAnswerCase& c : cases) {
    SCOPED_TRACE(c.Where());
    const auto round = static_cast<std::size_t>(c.Integer("Round"));
    // Round 0 has no shift and no round key, so C and D come from the permuted key and L and R
    // from the initial halves. Going on would also make round - 1 wrap round to a huge index.
    if (round == 0) {
      EXPECT_EQ(Bits(DesCells(schedule.permuted.begin(), schedule.permuted.begin() + 28)), c.Text("C"));
      EXPECT_EQ(Bits(DesCells(schedule.permuted.begin() + 28, schedule.permuted.end())), c.Text("D"));
      EXPECT_EQ(Hex(PackCells(pass.initial.left, working.order)), c.Text("L"));
      EXPECT_EQ(Hex(PackCells(pass.initial.right, working.order)), c.Text("R"));
      continue;
    }
    const DesShift& shift = schedule.shifts.at(round - 1);
    EXPECT_EQ(Bits(shift.c), c.Text("C"));
    EXPECT_EQ(Bits(shift.d), c.Text("D"));
    EXPECT_EQ(Hex(PackCells(shift.roundKey, working.order)), c.Text("RoundKey"));
    // The round key is held in the schedule and again in the pass. When encrypting, the pass uses
    // the keys in schedule order, so one index serves for both.
    EXPECT_EQ(Hex(PackCells(pass.roundKeys.at(round - 1), working.order)), c.Text("RoundKey"));
    const DesRound& r = pass.rounds.at(round - 1);
    EXPECT_EQ(Hex(PackCells(r.halves.left, working.order)), c.Text("L"));
    EXPECT_EQ(Hex(PackCells(r.halves.right, working.order)), c.Text("R"));
  }
  // Inside round 1: E(R0), E(R0) xor K1, the eight lookups and f = P of them.
  const DesRound& first = pass.rounds.at(0);
  EXPECT_EQ(Bits(first.expanded), "011110100001010101010101011110100001010101010101");
  EXPECT_EQ(Bits(first.mixed), "011000010001011110111010100001100110010100100111");
  // The first six mixed bits are 011000. The outer two, 0 and 0, give row 0 and the middle four,
  // 1100, give column 12; the entry there is 5, or 0101, which are also the first four bits of the
  // substituted word below.
  EXPECT_EQ(first.sboxes.at(0).row, 0);
  EXPECT_EQ(first.sboxes.at(0).column, 12);
  EXPECT_EQ(first.sboxes.at(0).value, 5);
  EXPECT_EQ(Bits(first.sboxes.at(0).output), "0101");
  EXPECT_EQ(Bits(first.substituted), "01011100100000101011010110010111");
  EXPECT_EQ(Bits(first.permuted), "00100011010010101010100110111011");
  // The halves are exchanged before the final permutation: R16 L16.
  EXPECT_EQ(Hex(PackCells(pass.preoutput, working.order)), "0a4cd99543423234");
  EXPECT_EQ(Hex(pass.out), "85e813540f0ab405");
}

// The three flags stand for the bit order, the S-box output order and the missing exchange, in
// that order. isTheProgram tells whether the result has to equal the program's or has to differ
// from it.
struct Departure {
  const char* what;
  DesDepartures departures;
  bool isTheProgram;
};

// Switching on all three departures has to reproduce the program's cipher, and leaving out any
// single one has to break the match. Together the cases show that the three are enough and that
// none can be spared.
TEST(TextbookDes, WithTheThreeDeparturesIsTheProgramsCipherCellForCell) {
  const std::vector<Departure> cases = {
      {"all three", {true, true, true}, true},
      {"the standard", {false, false, false}, false},
      {"without the bit order", {false, true, true}, false},
      {"without the S-box output order", {true, false, true}, false},
      {"without the missing exchange", {true, true, false}, false},
  };
  // Besides a full key and block there are a five-byte block and a two-byte key, so both ciphers
  // also have to treat short input alike.
  const std::vector<std::pair<Bytes, Bytes>> inputs = {
      {HexToBytes("6162636465666768"), HexToBytes("68656c6c6f")},
      {HexToBytes("133457799bbcdff1"), HexToBytes("0123456789abcdef")},
      {HexToBytes("0102"), HexToBytes("08192a3b4c5d6e7f")},
  };
  for (const Departure& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [key, block] : inputs) {
      for (const bool decrypt : {false, true}) {
        const DesWorking program = WorkDes(key, block, decrypt, true);
        const DesWorking textbook = WorkTextbookDes(key, block, decrypt, c.departures);
        // These cases have to differ for each input in both directions, not just for one of them.
        // Their inner steps are not compared.
        if (!c.isTheProgram) {
          EXPECT_NE(textbook.result, program.result) << Hex(key) << (decrypt ? " decrypting" : "");
          continue;
        }
        EXPECT_EQ(textbook.order, program.order);
        EXPECT_EQ(textbook.result, program.result);
        ASSERT_EQ(program.passes.size(), 1u);
        // Comparing the whole pass catches a step that differs even where the final bytes agree.
        // The size check before it keeps the index valid.
        EXPECT_TRUE(textbook.passes.at(0) == program.passes[0]) << Hex(key) << (decrypt ? " decrypting" : "");
        ASSERT_EQ(program.schedules.size(), 1u);
        EXPECT_TRUE(textbook.schedules.at(0) == program.schedules[0]);
      }
    }
  }
}

}  // namespace
