#pragma once
// Textbook DES (FIPS 46-3) on one block under one key, step by step in the
// same model as the program's cipher (teaching/DesWorking.h): a second cipher,
// written from the standard, so that a student can see both side by side.
// The program's cipher uses the same tables and leaves the standard in three
// places; each can be taken on its own here, and with all three this is the
// program's single pass, cell for cell.

#include <vector>

#include "teaching/DesWorking.h"

struct DesDepartures {
  // Bytes become cells (block and key) and cells bytes least significant bit
  // first; the standard's bit 1 is the most significant bit of the first byte.
  bool lowestBitFirst = false;
  // An S-box value is written lowest bit first; the standard writes it most
  // significant bit first.
  bool sboxLowestBitFirst = false;
  // The final permutation takes L16 R16; the standard exchanges the halves
  // and takes R16 L16. Decrypting then runs the rounds on L (new L = R xor
  // f(L, K), new R = L), the inverse of the encrypting rounds.
  bool noFinalExchange = false;
};

// key of 1 to 8 bytes, block of 1 to 8, both zero-filled to 8.
DesWorking WorkTextbookDes(const std::vector<unsigned char>& key, const std::vector<unsigned char>& block,
                           bool decrypt, DesDepartures departures = {});
