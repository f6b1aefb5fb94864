// The tables run in the standard's own bit order (bit 1 the most significant
// bit of the first byte, S-box output most significant bit first, halves
// exchanged before IP^-1) must give published DES known answers.

#include <algorithm>
#include <cstdint>
#include <numeric>

#include <gtest/gtest.h>

#include "cipher/DesTables.h"

namespace {

// Table entries count from 1 at the most significant bit, so entry t of a w-bit value sits w - t
// places above the lowest bit: entry 58 of 64 is found by a shift of 6. The input must be
// right-aligned in inWidth bits.
std::uint64_t Permute(std::uint64_t in, int inWidth, const unsigned char* table, int count) {
  std::uint64_t out = 0;
  for (int i = 0; i < count; ++i) out = (out << 1) | ((in >> (inWidth - table[i])) & 1U);
  return out;
}

// Rotates within 28 bits; half must have nothing above them. 0x8000000 rotated by 1 gives 1, as
// the top bit re-enters at the bottom and the mask drops its shifted copy.
std::uint64_t Rotate28(std::uint64_t half, int shift) {
  return ((half << shift) | (half >> (28 - shift))) & 0xFFFFFFFU;
}

// A plain single-block DES, written for comparison with the standard and using no cipher code
// except the tables.
std::uint64_t TextbookDes(std::uint64_t key, std::uint64_t block, bool decrypt) {
  std::uint64_t roundKeys[16];
  const std::uint64_t cd = Permute(key, 64, DesTables::PC1, 56);
  std::uint64_t c = cd >> 28;
  std::uint64_t d = cd & 0xFFFFFFFU;
  for (int round = 0; round < 16; ++round) {
    c = Rotate28(c, DesTables::LeftShifts[round]);
    d = Rotate28(d, DesTables::LeftShifts[round]);
    // The rotations accumulate from round to round; the halves are joined just to select this
    // round's 48 bits.
    roundKeys[round] = Permute((c << 28) | d, 56, DesTables::PC2, 48);
  }

  const std::uint64_t ip = Permute(block, 64, DesTables::IP, 64);
  std::uint64_t left = ip >> 32;
  std::uint64_t right = ip & 0xFFFFFFFFU;
  for (int round = 0; round < 16; ++round) {
    // Decryption is the same network with the round keys taken in reverse order.
    const std::uint64_t expanded = Permute(right, 32, DesTables::E, 48) ^ roundKeys[decrypt ? 15 - round : round];
    std::uint64_t substituted = 0;
    for (int box = 0; box < 8; ++box) {
      // The first box takes the top six of the 48 bits, a shift of 42, and the last takes the
      // lowest six, a shift of 0.
      const std::uint64_t six = (expanded >> (42 - 6 * box)) & 0x3FU;
      // The outer two bits choose the row and the inner four the column: 011011 gives row 1,
      // column 13, and 100000 gives row 2, column 0.
      const std::uint64_t row = ((six >> 4) & 2U) | (six & 1U);
      const std::uint64_t column = (six >> 1) & 0xFU;
      substituted = (substituted << 4) | DesTables::S[box][row][column];
    }
    const std::uint64_t next = left ^ Permute(substituted, 32, DesTables::P, 32);
    left = right;
    right = next;
  }
  // The loop swaps the halves after its last round too, so placing right on top yields the
  // exchanged order the final permutation expects.
  return Permute((right << 32) | left, 64, DesTables::IPInverse, 64);
}

TEST(DesTables, GivePublishedDesKnownAnswers) {
  struct Case {
    std::uint64_t key, plain, cipher;
  };
  const Case cases[] = {
      {0x133457799BBCDFF1U, 0x0123456789ABCDEFU, 0x85E813540F0AB405U},
      {0x0E329232EA6D0D73U, 0x8787878787878787U, 0x0000000000000000U},
      {0x0123456789ABCDEFU, 0x4E6F772069732074U, 0x3FA40E8A984D4815U},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextbookDes(c.key, c.plain, false), c.cipher) << std::hex << c.key;
    EXPECT_EQ(TextbookDes(c.key, c.cipher, true), c.plain) << std::hex << c.key;
  }
}

TEST(DesTables, HaveTheShapeOfTheStandard) {
  // Both tables count from 1: if IP takes its first output bit from position 58, entry 57 of
  // IPInverse must be 1.
  for (int i = 0; i < 64; ++i) EXPECT_EQ(DesTables::IPInverse[DesTables::IP[i] - 1], i + 1);
  // The sixteen shifts add up to a full turn of the 28-bit halves.
  EXPECT_EQ(std::accumulate(std::begin(DesTables::LeftShifts), std::end(DesTables::LeftShifts), 0), 28);
  for (const auto& box : DesTables::S) {
    for (const auto& row : box) {
      unsigned char sorted[16];
      std::copy(std::begin(row), std::end(row), sorted);
      std::sort(std::begin(sorted), std::end(sorted));
      // Each row of a box must hold every value from 0 to 15 once, so sorting it gives the index
      // itself.
      for (int v = 0; v < 16; ++v) EXPECT_EQ(sorted[v], v);
    }
  }
}

}  // namespace
