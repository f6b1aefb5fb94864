#pragma once
// The working of the cipher on one block: the key schedule of each key, each
// pass of the two-key triple mode (or the one pass of a single key) with its
// sixteen round keys, the halves after the initial permutation, the inside of
// every round, and its block. Cells are 0 or 1. In the program's own order
// cell i is bit i mod 8 (least significant first) of byte i div 8; the
// textbook's (teaching/TextbookDes.h) counts from the most significant bit.

#include <vector>

using DesCells = std::vector<unsigned char>;

// How bytes become cells and cells bytes: cell i is bit i mod 8 of byte
// i div 8 counted from the least (LowestFirst) or most significant bit.
enum class DesBitOrder { LowestFirst, HighestFirst };

struct DesHalves {
  DesCells left;  // 32 cells each
  DesCells right;
  bool operator==(const DesHalves&) const = default;
};

// One S-box lookup: its six input cells, the row (first and last cell) and
// column (the middle four) they give, the value there, and the four cells
// the cipher writes for it.
struct DesSBox {
  int box = 0;  // 1 to 8
  DesCells input;
  int row = 0;
  int column = 0;
  int value = 0;
  DesCells output;
  bool operator==(const DesSBox&) const = default;
};

struct DesRound {
  int round = 0;     // 1 to 16
  int roundKey = 0;  // 1 to 16
  // The cipher function of the half it reads (R when encrypting; L when the
  // program's cipher decrypts): E of it (48 cells), that xor the round key,
  // the eight lookups, their 32 output cells, and those after P.
  DesCells expanded;
  DesCells mixed;
  std::vector<DesSBox> sboxes;
  DesCells substituted;
  DesCells permuted;
  DesHalves halves;  // the new L and R
  bool operator==(const DesRound&) const = default;
};

// C and D (28 cells each) after a round's shift, and the round key PC-2 takes.
struct DesShift {
  int round = 0;  // 1 to 16
  int shift = 0;  // 1 or 2 places to the left
  DesCells c;
  DesCells d;
  DesCells roundKey;  // 48 cells
  bool operator==(const DesShift&) const = default;
};

struct DesKeySchedule {
  int key = 0;                       // 1 (key bytes 1-8) or 2 (bytes 9-16)
  std::vector<unsigned char> bytes;  // 8
  DesCells cells;                    // the 64 cells of the bytes
  DesCells permuted;                 // 56 cells after PC-1: C is cells 0-27, D cells 28-55
  std::vector<DesShift> shifts;      // 16
  bool operator==(const DesKeySchedule&) const = default;
};

struct DesPass {
  int pass = 0;  // 1 to 3
  int key = 0;   // 1 (bytes 1-8) for passes 1 and 3, 2 (bytes 9-16) for pass 2
  bool decrypt = false;
  std::vector<unsigned char> in;    // 8 bytes
  std::vector<DesCells> roundKeys;  // 16 of 48 cells, as the pass used them
  DesHalves initial;
  std::vector<DesRound> rounds;
  DesCells preoutput;  // the 64 cells the final permutation takes
  std::vector<unsigned char> out;
  bool operator==(const DesPass&) const = default;
};

struct DesWorking {
  bool textbook = false;  // FIPS 46-3 DES rather than the program's cipher
  DesBitOrder order = DesBitOrder::LowestFirst;
  bool decrypt = false;
  bool single = false;
  std::vector<unsigned char> key;    // 16 bytes, zero-filled (8 for the textbook)
  std::vector<unsigned char> block;  // 8 bytes, zero-filled
  std::vector<DesKeySchedule> schedules;  // in the order the keys were scheduled
  std::vector<DesPass> passes;
  std::vector<unsigned char> result;  // what des-encrypt or des-decrypt prints
};

// key of 1 to 16 bytes, block of 1 to 8; single runs one pass under the first
// key alone, as the triple mode does when both keys are equal. Every step is
// the program's cipher's own, as it tells its observer.
DesWorking WorkDes(const std::vector<unsigned char>& key, const std::vector<unsigned char>& block, bool decrypt,
                   bool single);

// The schedule a pass's key came from.
const DesKeySchedule& ScheduleOf(const DesWorking& working, const DesPass& pass);

// Cells packed back into bytes, cell i into bit i mod 8 of byte i div 8.
std::vector<unsigned char> PackCells(const DesCells& cells, DesBitOrder order = DesBitOrder::LowestFirst);
// Bytes into 8 cells each, the same way.
DesCells UnpackCells(const std::vector<unsigned char>& bytes, DesBitOrder order = DesBitOrder::LowestFirst);
