// The passes and rounds of the cipher: they chain into one another and end in
// the block the cipher gives.

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "cipher/DesCipher.h"
#include "teaching/DesWorking.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Process(Bytes key, Bytes block, bool decrypt) {
  const auto length = static_cast<std::int32_t>(key.size());
  key.resize(16, 0);
  block.resize(8, 0);
  Bytes out(8, 0);
  CDesCipher().Process(out.data(), block.data(), 8, key.data(), length, decrypt);
  return out;
}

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
    both.insert(both.end(), key8.begin(), key8.end());
    EXPECT_EQ(working.result, Process(c.single ? both : c.key, block, c.decrypt));

    ASSERT_EQ(working.passes.size(), c.keys.size());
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
    EXPECT_EQ(in, working.result);
  }
}

TEST(DesWorking, CellsPackBackIntoTheirBytes) {
  // Cell i is bit i mod 8, least significant first, of byte i div 8.
  DesCells cells(16, 0);
  cells[0] = 1;
  cells[3] = 1;
  cells[15] = 1;
  EXPECT_EQ(PackCells(cells), (std::vector<unsigned char>{0x09, 0x80}));
}

}  // namespace
