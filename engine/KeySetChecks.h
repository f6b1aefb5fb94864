#pragma once
// What a key set must hold before the program works with it: every value
// within the limits of the engine's records and multiplication, p prime, and
// the public key K = k*G.

#include <tommath.h>

#include "engine/CurveArithmetic.h"
#include "engine/EccKeySet.h"
#include "engine/IntCodecs.h"
#include "engine/LimbBytes.h"
#include "engine/MessagePieces.h"

// Widest p: an integer record carries at most RecordMaxWords limbs.
constexpr int MaxPrimeBits = LimbBits * RecordMaxWords;
// Narrowest p: every message integer, up to a whole piece with its marker,
// stays below p.
constexpr int MinPrimeBits = MarkedPieceBits + 1;
// Widest k: the binary digits that ScalarMultiply reads.
constexpr int MaxPrivateKeyBits = ScalarPositions;

// The checks in the order they are made; the first that fails is reported.
enum class KeySetCheck {
  Passed,
  PrimeTooNarrow,     // p has fewer than minPrimeBits bits
  PrimeTooWide,       // p has more than MaxPrimeBits bits
  NotPrime,           // p is not a prime (PrimeTrials Miller-Rabin rounds)
  NotBelowPrime,      // Gx, Gy, a, b, Kx or Ky, in that order, is not below p
  PrivateKeyTooWide,  // k has more than MaxPrivateKeyBits bits
  PublicKeyNotKG,     // (Kx, Ky) is not k*G under ScalarMultiply
};

struct KeySetVerdict {
  KeySetCheck check = KeySetCheck::Passed;
  // The value that failed: p, the value not below p, k, or Kx for the public
  // key; none when the set passed.
  mp_int EccKeySet::*value = nullptr;
};

// Checks the set; the traces, which show what a small p does to a message,
// pass a smaller minPrimeBits.
KeySetVerdict CheckKeySet(const EccKeySet& keys, int minPrimeBits = MinPrimeBits);
