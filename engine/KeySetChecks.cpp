/*
 * Checks a key set from the cheapest test to the dearest and stops at the first failure, naming
 * the member concerned through a pointer to member.
 */
#include "engine/KeySetChecks.h"

#include "engine/KeyGeneration.h"
#include "engine/MpInt.h"

KeySetVerdict CheckKeySet(const EccKeySet& keys, int minPrimeBits) {
  const int primeBits = mp_count_bits(&keys.p);
  if (primeBits < minPrimeBits) return {KeySetCheck::PrimeTooNarrow, &EccKeySet::p};
  // Both width limits come before the primality test, which bounds its cost.
  if (primeBits > MaxPrimeBits) return {KeySetCheck::PrimeTooWide, &EccKeySet::p};
  mp_bool prime = MP_NO;
  // A library error counts as not prime.
  if (mp_prime_is_prime(&keys.p, PrimeTrials, &prime) != MP_OKAY || prime != MP_YES) {
    return {KeySetCheck::NotPrime, &EccKeySet::p};
  }
  for (mp_int EccKeySet::*value :
       {&EccKeySet::Gx, &EccKeySet::Gy, &EccKeySet::a, &EccKeySet::b, &EccKeySet::Kx, &EccKeySet::Ky}) {
    if (mp_cmp(&(keys.*value), &keys.p) != MP_LT) return {KeySetCheck::NotBelowPrime, value};
  }
  // ScalarMultiply reads a fixed number of binary digits, so k's width is settled before
  // multiplying.
  if (mp_count_bits(&keys.k) > MaxPrivateKeyBits) return {KeySetCheck::PrivateKeyTooWide, &EccKeySet::k};
  MpInt x;
  MpInt y;
  ScalarMultiply(x.get(), y.get(), &keys.Gx, &keys.Gy, &keys.k, &keys.a, &keys.p);
  // A mismatch in either coordinate is reported under Kx.
  if (mp_cmp(x.get(), &keys.Kx) != MP_EQ || mp_cmp(y.get(), &keys.Ky) != MP_EQ) {
    return {KeySetCheck::PublicKeyNotKG, &EccKeySet::Kx};
  }
  return {};
}
