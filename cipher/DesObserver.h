#pragma once
// What CDesCipher tells of each block it enciphers: the round keys in use, the
// halves after the initial permutation and after every round, the inside of
// each round's cipher function, and the result; and of each key it schedules.
// Elsewhere an observer is a parameter of the function it watches. The cipher
// keeps its working state module-wide, as its interface was given, so its
// observer is module-wide too: one at a time, set for a scope by
// ScopedDesObserver; none in the usual case.

#include "cipher/DesCipher.h"

class DesObserver {
 public:
  virtual ~DesObserver() = default;
  // A block with one round-key set in one direction, before its first round.
  virtual void OnBlockStart(const unsigned char* inBytes, const CDesCipher::RoundKeySet set, bool decrypt) = 0;
  // The halves, 32 cells each: round 0 after the initial permutation, then
  // rounds 1 to 16 with the index of the round key they used.
  virtual void OnRound(int round, int roundKey, const unsigned char* left, const unsigned char* right) = 0;
  virtual void OnBlockEnd(const unsigned char* outBytes) = 0;

  // The key schedule of 8 key bytes: the 56 cells after PC-1 (C is cells
  // 0-27, D cells 28-55), then for rounds 0 to 15 C and D after that round's
  // shift and the round key PC-2 takes from them.
  virtual void OnKeyPermuted(const unsigned char* /*cells56*/) {}
  virtual void OnKeyShifted(int /*round*/, int /*shift*/, const unsigned char* /*cells56*/,
                            const unsigned char* /*roundKey48*/) {}
  // Inside the cipher function of a round, before its OnRound: E of the half,
  // that xor the round key, each S-box lookup (box 0 to 7, its row, column and
  // value, and the four cells it writes), and the 32 cells after P.
  virtual void OnExpanded(const unsigned char* /*expanded48*/) {}
  virtual void OnKeyMixed(const unsigned char* /*mixed48*/) {}
  virtual void OnSubstituted(int /*box*/, int /*row*/, int /*column*/, int /*value*/, const unsigned char* /*out4*/) {}
  virtual void OnPermuted(const unsigned char* /*cells32*/) {}
};

// The observer of every block while it lives.
class ScopedDesObserver {
 public:
  explicit ScopedDesObserver(DesObserver& observer);
  ~ScopedDesObserver();
  ScopedDesObserver(const ScopedDesObserver&) = delete;
  ScopedDesObserver& operator=(const ScopedDesObserver&) = delete;

 private:
  DesObserver* m_previous;
};

// The observer that blocks are told to, or null.
DesObserver* CurrentDesObserver();
