#pragma once
// What CDesCipher tells of each block it enciphers: the round keys in use, the
// halves after the initial permutation and after every round, and the result.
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
