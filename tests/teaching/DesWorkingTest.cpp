// The passes and rounds of the cipher: they chain into one another and end in
// the block the cipher gives.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cipher/DesCipher.h"
#include "cipher/DesTables.h"
#include "teaching/DesWorking.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Runs the cipher itself on one block, as the yardstick for the worked-out passes. Key and block
// are zero-filled to 16 and 8 bytes, while the length passed on is that of the key as given. The
// key must not exceed 16 bytes, or resize would cut it and leave the length too large.
Bytes Process(Bytes key, Bytes block, bool decrypt) {
  const auto length = static_cast<std::int32_t>(key.size());
  key.resize(16, 0);
  block.resize(8, 0);
  Bytes out(8, 0);
  CDesCipher().Process(out.data(), block.data(), 8, key.data(), length, decrypt);
  return out;
}

// One mode of the cipher with the key number and direction expected of each pass. The two lists
// run in parallel and must have the same length, since the test indexes both by pass.
struct DesCase {
  const char* what;
  Bytes key;
  bool decrypt;
  bool single;
  std::vector<int> keys;  // of each pass
  std::vector<bool> directions;
};

TEST(DesWorking, PassesChainAndEndInTheCiphersBlock) {
  const Bytes key16 = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', '1', '2', '3', '4', '5', '6', '7', '8'};
  const Bytes key8(key16.begin(), key16.begin() + 8);
  const Bytes block = {'h', 'e', 'l', 'l', 'o'};
  const std::vector<DesCase> cases = {
      {"triple encryption", key16, false, false, {1, 2, 1}, {false, true, false}},
      {"triple decryption", key16, true, false, {1, 2, 1}, {true, false, true}},
      {"one pass", key8, false, true, {1}, {false}},
      {"one pass back", key8, true, true, {1}, {true}},
  };
  for (const DesCase& c : cases) {
    SCOPED_TRACE(c.what);
    const DesWorking working = WorkDes(c.key, block, c.decrypt, c.single);
    Bytes padded = block;
    padded.resize(8, 0);
    EXPECT_EQ(working.block, padded);
    EXPECT_EQ(working.key.size(), 16u);
    // A single pass under key 1 is the triple mode with two equal keys.
    Bytes both = key8;
    // With equal keys the first two of the three passes cancel, encrypting and then decrypting,
    // which leaves the one pass under key 1.
    both.insert(both.end(), key8.begin(), key8.end());
    EXPECT_EQ(working.result, Process(c.single ? both : c.key, block, c.decrypt));

    // Fatal on a mismatch, because the loop below indexes the expected lists by pass.
    ASSERT_EQ(working.passes.size(), c.keys.size());
    // Carries the block along the chain: the padded input for pass 1, then each pass's output.
    Bytes in = padded;
    for (std::size_t i = 0; i < working.passes.size(); ++i) {
      const DesPass& pass = working.passes[i];
      EXPECT_EQ(pass.pass, static_cast<int>(i) + 1);
      EXPECT_EQ(pass.key, c.keys[i]);
      EXPECT_EQ(pass.decrypt, c.directions[i]);
      EXPECT_EQ(pass.in, in);
      ASSERT_EQ(pass.roundKeys.size(), 16u);
      for (const DesCells& roundKey : pass.roundKeys) EXPECT_EQ(roundKey.size(), 48u);
      ASSERT_EQ(pass.rounds.size(), 16u);
      // Each round keeps one half: the new L is the old R when encrypting, the
      // new R the old L when decrypting; the round keys run 1 to 16 or back.
      DesHalves previous = pass.initial;
      for (std::size_t r = 0; r < pass.rounds.size(); ++r) {
        const DesRound& round = pass.rounds[r];
        EXPECT_EQ(round.round, static_cast<int>(r) + 1);
        // The round key number counts from 1: round 1 uses key 1 when encrypting and key 16 when
        // decrypting, round 16 the reverse.
        EXPECT_EQ(round.roundKey, pass.decrypt ? 16 - static_cast<int>(r) : static_cast<int>(r) + 1);
        ASSERT_EQ(round.halves.left.size(), 32u);
        if (pass.decrypt) {
          EXPECT_EQ(round.halves.right, previous.left) << round.round;
        } else {
          EXPECT_EQ(round.halves.left, previous.right) << round.round;
        }
        previous = round.halves;
      }
      in = pass.out;
    }
    // After the last pass the carried block must be the final result, which was compared with the
    // cipher above.
    EXPECT_EQ(in, working.result);
  }
}

// Builds the output cell by cell from the input position the table names. Tables count from 1, so
// an entry of 5 picks in[4]. The count is the length of the output and may exceed that of the
// input: E makes 48 cells out of 32 by using some twice. An entry beyond the input throws through
// at().
DesCells Permuted(const DesCells& in, const unsigned char* table, std::size_t count) {
  DesCells out;
  for (std::size_t i = 0; i < count; ++i) out.push_back(in.at(table[i] - 1U));
  return out;
}

// The result has the length of a. A shorter b throws through at(), and extra cells in b are
// ignored.
DesCells Xor(DesCells a, const DesCells& b) {
  for (std::size_t i = 0; i < a.size(); ++i) a[i] ^= b.at(i);
  return a;
}

DesCells Join(const DesCells& a, const DesCells& b) {
  DesCells cells = a;
  cells.insert(cells.end(), b.begin(), b.end());
  return cells;
}

// Sample runs for the tests below: triple mode in both directions, a single encryption under a key
// of only two bytes, and a single decryption under a full 8-byte key. Between them they cover one
// and two schedules, both directions and key padding.
std::vector<DesWorking> Workings() {
  const Bytes key16 = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', '1', '2', '3', '4', '5', '6', '7', '8'};
  const Bytes block = {'h', 'e', 'l', 'l', 'o'};
  return {WorkDes(key16, block, false, false), WorkDes(key16, block, true, false),
          WorkDes({0x01, 0x02}, {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, false, true),
          WorkDes({0x13, 0x34, 0x57, 0x79, 0x9b, 0xbc, 0xdf, 0xf1}, {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef},
                  true, true)};
}

TEST(DesWorking, RoundInsidesRecombineIntoTheCiphersHalves) {
  for (const DesWorking& working : Workings()) {
    for (const DesPass& pass : working.passes) {
      SCOPED_TRACE("pass " + std::to_string(pass.pass) + (pass.decrypt ? " decrypting" : " encrypting"));
      // The halves going into the round; they start as the permuted input and are replaced at the
      // end of each round.
      DesHalves before = pass.initial;
      for (const DesRound& round : pass.rounds) {
        SCOPED_TRACE("round " + std::to_string(round.round));
        // Encrypting, f reads R and its output goes into L; decrypting, the other way round.
        const DesCells& in = pass.decrypt ? before.left : before.right;
        EXPECT_EQ(round.expanded, Permuted(in, DesTables::E, 48));
        // Round key numbers start at 1, hence the minus one.
        EXPECT_EQ(round.mixed, Xor(round.expanded, pass.roundKeys.at(round.roundKey - 1)));
        ASSERT_EQ(round.sboxes.size(), 8u);
        DesCells outputs;
        for (std::size_t b = 0; b < 8; ++b) {
          const DesSBox& box = round.sboxes[b];
          EXPECT_EQ(box.box, static_cast<int>(b) + 1);
          // Each box takes the next six of the 48 mixed cells; box 3, with b = 2, takes cells 12
          // to 17.
          EXPECT_EQ(box.input, DesCells(round.mixed.begin() + 6 * b, round.mixed.begin() + 6 * b + 6));
          // The two outer cells choose the row and the four inner ones the column. Input 1 0 1 1 0
          // 1 gives row 2*1 + 1 = 3 and column 4 + 2 = 6.
          EXPECT_EQ(box.row, 2 * box.input[0] + box.input[5]);
          EXPECT_EQ(box.column, 8 * box.input[1] + 4 * box.input[2] + 2 * box.input[3] + box.input[4]);
          EXPECT_EQ(box.value, DesTables::S[b][box.row][box.column]);
          // The program writes the value lowest bit first.
          DesCells lowestFirst;
          // A value of 12, binary 1100, becomes the cells 0, 0, 1, 1.
          for (int bit = 0; bit < 4; ++bit) lowestFirst.push_back(static_cast<unsigned char>((box.value >> bit) & 1));
          EXPECT_EQ(box.output, lowestFirst);
          outputs = Join(outputs, box.output);
        }
        // Eight boxes of four cells each make up the 32 cells that P then rearranges.
        EXPECT_EQ(round.substituted, outputs);
        EXPECT_EQ(round.permuted, Permuted(round.substituted, DesTables::P, 32));
        // The output of f is mixed into the half that f did not read; the other half passes
        // through unchanged, as the chaining test checks.
        if (pass.decrypt) {
          EXPECT_EQ(round.halves.left, Xor(before.right, round.permuted));
        } else {
          EXPECT_EQ(round.halves.right, Xor(before.left, round.permuted));
        }
        before = round.halves;
      }
      // No exchange: the final permutation of L16 R16 is the pass's block.
      EXPECT_EQ(pass.preoutput, Join(before.left, before.right));
      // Follows the pass out through the final permutation, and the next line follows it in
      // through the initial one, so the rounds are tied to real bytes at both ends.
      EXPECT_EQ(PackCells(Permuted(pass.preoutput, DesTables::IPInverse, 64)), pass.out);
      EXPECT_EQ(Join(pass.initial.left, pass.initial.right), Permuted(UnpackCells(pass.in), DesTables::IP, 64));
    }
  }
}

TEST(DesWorking, KeyScheduleGivesTheRoundKeysThePassesUse) {
  for (const DesWorking& working : Workings()) {
    // Triple mode has three passes but two schedules, because passes 1 and 3 share key 1.
    ASSERT_EQ(working.schedules.size(), working.single ? 1u : 2u);
    for (const DesKeySchedule& schedule : working.schedules) {
      SCOPED_TRACE("key " + std::to_string(schedule.key));
      // Key 1 is bytes 0 to 7 of the padded key and key 2 is bytes 8 to 15.
      EXPECT_EQ(schedule.bytes, Bytes(working.key.begin() + 8 * (schedule.key - 1),
                                      working.key.begin() + 8 * schedule.key));
      // PC1 picks 56 of the 64 key cells, which then split into two halves of 28.
      EXPECT_EQ(schedule.permuted, Permuted(UnpackCells(schedule.bytes), DesTables::PC1, 56));
      ASSERT_EQ(schedule.shifts.size(), 16u);
      DesCells c(schedule.permuted.begin(), schedule.permuted.begin() + 28);
      DesCells d(schedule.permuted.begin() + 28, schedule.permuted.end());
      // The shifts accumulate: c and d keep their rotation from round to round, so the schedule
      // must be walked in order from the first round.
      for (const DesShift& shift : schedule.shifts) {
        EXPECT_EQ(shift.shift, DesTables::LeftShifts[shift.round - 1]);
        // Rotates left: with a shift of 2, cell 2 becomes the first and cells 0 and 1 move to the
        // end.
        std::rotate(c.begin(), c.begin() + shift.shift, c.end());
        std::rotate(d.begin(), d.begin() + shift.shift, d.end());
        EXPECT_EQ(shift.c, c) << shift.round;
        EXPECT_EQ(shift.d, d) << shift.round;
        // The round key is picked from the rotated halves, so both rotations have to come first.
        EXPECT_EQ(shift.roundKey, Permuted(Join(c, d), DesTables::PC2, 48)) << shift.round;
      }
      // The shifts add up to 28: C16 and D16 are C0 and D0 again.
      EXPECT_EQ(Join(schedule.shifts.back().c, schedule.shifts.back().d), schedule.permuted);
    }
    // Every pass ran on the round keys its key's schedule gave.
    for (const DesPass& pass : working.passes) {
      const DesKeySchedule& schedule = ScheduleOf(working, pass);
      EXPECT_EQ(schedule.key, pass.key);
      // Round keys are stored in schedule order even for a decrypting pass; only the number each
      // round refers to runs backwards.
      for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(pass.roundKeys[i], schedule.shifts[i].roundKey);
    }
  }
}

TEST(DesWorking, CellsPackBackIntoTheirBytes) {
  // Cell i is bit i mod 8, least significant first, of byte i div 8.
  DesCells cells(16, 0);
  // Cells 0 and 3 give 1 + 8 = 0x09 in the first byte, and cell 15 is bit 7 of the second, 0x80.
  cells[0] = 1;
  cells[3] = 1;
  cells[15] = 1;
  EXPECT_EQ(PackCells(cells), (std::vector<unsigned char>{0x09, 0x80}));
  EXPECT_EQ(UnpackCells({0x09, 0x80}), cells);
  // Counted from the most significant bit, the same cells are 0x90 0x01.
  EXPECT_EQ(PackCells(cells, DesBitOrder::HighestFirst), (std::vector<unsigned char>{0x90, 0x01}));
  // Here cells 0 and 3 are worth 0x80 and 0x10, together 0x90, and cell 15 is worth 1.
  EXPECT_EQ(UnpackCells({0x90, 0x01}, DesBitOrder::HighestFirst), cells);
}

}  // namespace
