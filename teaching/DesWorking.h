#pragma once
// The working of the cipher on one block: each pass of the two-key triple
// mode (or the one pass of a single key) with its sixteen round keys, the
// halves after the initial permutation and after every round, and its block.
// Cells are 0 or 1 in the cipher's own order: cell i is bit i mod 8 (least
// significant first) of byte i div 8.

#include <vector>

using DesCells = std::vector<unsigned char>;

struct DesHalves {
  DesCells left;  // 32 cells each
  DesCells right;
};

struct DesRound {
  int round = 0;     // 1 to 16
  int roundKey = 0;  // 1 to 16
  DesHalves halves;
};

struct DesPass {
  int pass = 0;  // 1 to 3
  int key = 0;   // 1 (bytes 1-8) for passes 1 and 3, 2 (bytes 9-16) for pass 2
  bool decrypt = false;
  std::vector<unsigned char> in;    // 8 bytes
  std::vector<DesCells> roundKeys;  // 16 of 48 cells
  DesHalves initial;
  std::vector<DesRound> rounds;
  std::vector<unsigned char> out;
};

struct DesWorking {
  bool decrypt = false;
  bool single = false;
  std::vector<unsigned char> key;    // 16 bytes, zero-filled
  std::vector<unsigned char> block;  // 8 bytes, zero-filled
  std::vector<DesPass> passes;
  std::vector<unsigned char> result;  // what des-encrypt or des-decrypt prints
};

// key of 1 to 16 bytes, block of 1 to 8; single runs one pass under the first
// key alone, as the triple mode does when both keys are equal.
DesWorking WorkDes(const std::vector<unsigned char>& key, const std::vector<unsigned char>& block, bool decrypt,
                   bool single);

// Cells packed back into bytes, cell i into bit i mod 8 of byte i div 8.
std::vector<unsigned char> PackCells(const DesCells& cells);
