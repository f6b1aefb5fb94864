/*
 * Builds a complete key set from rand(), so the seed and the order of the draws decide the result.
 * RunStandardTest seeds the generator, draws p and a, has GenerateCurve derive b and the base
 * point from them, then draws k and multiplies. The big-integer library's prime search is fed from
 * the same rand() stream through an adapter. The seed comes from a replaceable clock kept in one
 * static function object.
 */
#include "engine/KeyGeneration.h"

#include <climits>
#include <cstdlib>
#include <utility>

#include "engine/CurveArithmetic.h"
#include "engine/MpInt.h"
#include "engine/StandardTestObserver.h"

namespace {

// Shared by the setter and RunStandardTest. Being a local static, it is constructed on first use;
// while it is empty, time() is used.
std::function<std::time_t()>& StandardTestClock() {
  static std::function<std::time_t()> clock;
  return clock;
}

// The library's random source, carried over to RandomByteSource.
mp_err LibraryRandomSource(void* out, size_t size) {
  auto* bytes = static_cast<unsigned char*>(out);
  while (size > 0) {
    // The library counts in size_t but RandomByteSource takes an int, so larger requests are
    // split.
    const int chunk = size > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
    RandomByteSource(bytes, chunk, nullptr);
    bytes += chunk;
    size -= static_cast<size_t>(chunk);
  }
  return MP_OKAY;
}

struct Temporaries {
  MpInt t, s, d;
};

// (4*a^3 + 27*b^2) mod p into d.
bool Discriminant(Temporaries& w, const mp_int* a, const mp_int* b, const mp_int* p) {
  // Library calls are chained, so the first failure gives false and d is then not a usable result.
  return mp_expt_u32(a, 3u, w.t.get()) == MP_OKAY && mp_sqr(b, w.s.get()) == MP_OKAY &&
         mp_mul_d(w.t.get(), 4u, w.t.get()) == MP_OKAY && mp_mul_d(w.s.get(), 27u, w.s.get()) == MP_OKAY &&
         mp_add(w.t.get(), w.s.get(), w.d.get()) == MP_OKAY && mp_mod(w.d.get(), p, w.d.get()) == MP_OKAY;
}

}  // namespace

int RandomByteSource(unsigned char* buffer, int length, void* /*context*/) {
  for (int i = 0; i < length; ++i) buffer[i] = static_cast<unsigned char>(std::rand() & 0xFF);
  return length;
}

int RandomPrime(mp_int* n, int bits) {
  // This draw comes before the prime's own bytes and is part of the sequence a seed reproduces. An
  // even value forces the second highest bit on as well.
  const int flags = (std::rand() & 1) != 0 ? 0 : MP_PRIME_2MSB_ON;
  // The library keeps this source for its later random requests too, not just for this call.
  mp_rand_source(LibraryRandomSource);
  const mp_err err = mp_prime_rand(n, PrimeTrials, bits, flags);
  if (err != MP_OKAY) mp_zero(n);
  return err;
}

void GenerateCurve(mp_int* Gx, mp_int* Gy, mp_int* b, const mp_int* a, const mp_int* p,
                   StandardTestObserver* observer) {
  const auto tell = [observer](StandardTestValue which, const mp_int* value) {
    if (observer != nullptr) observer->OnValue(which, value);
  };
  Temporaries w;
  // A modulus below 2 leaves every discriminant zero: one draw is all it gets.
  const bool modulusUsable = mp_cmp_d(p, 1u) == MP_GT;
  bool again = false;
  do {
    RandomPrime(b, 40);
    tell(StandardTestValue::B, b);
    // A failed computation also makes this false, which ends the loop with the current b.
    again = modulusUsable && Discriminant(w, a, b, p);
    if (again) tell(StandardTestValue::Discriminant, w.d.get());
    again = again && mp_iszero(w.d.get());
  } while (again);

  RandomPrime(Gx, 30);
  tell(StandardTestValue::Gx, Gx);
  if (mp_expt_u32(Gx, 3u, w.t.get()) != MP_OKAY || mp_mul(a, Gx, w.s.get()) != MP_OKAY ||
      mp_add(w.t.get(), w.s.get(), w.t.get()) != MP_OKAY || mp_add(w.t.get(), b, w.t.get()) != MP_OKAY) {
    return;
  }
  tell(StandardTestValue::Radicand, w.t.get());
  // The root is rounded down and taken of the unreduced integer: a radicand of 10 gives 3.
  if (mp_isneg(w.t.get()) || mp_sqrt(w.t.get(), Gy) != MP_OKAY) mp_zero(Gy);
  tell(StandardTestValue::Gy, Gy);
}

void RunStandardTest(EccKeySet* keys, StandardTestObserver* observer) {
  const auto tell = [observer](StandardTestValue which, const mp_int* value) {
    if (observer != nullptr) observer->OnValue(which, value);
  };
  const auto& clock = StandardTestClock();
  const std::time_t now = clock ? clock() : std::time(nullptr);
  if (observer != nullptr) observer->OnSeed(now);
  // Must come before the first RandomPrime; a draw moved or added below changes every later value
  // for the same seed.
  std::srand(static_cast<unsigned>(now));

  RandomPrime(&keys->p, 200);
  tell(StandardTestValue::P, &keys->p);
  RandomPrime(&keys->a, 30);
  tell(StandardTestValue::A, &keys->a);
  GenerateCurve(&keys->Gx, &keys->Gy, &keys->b, &keys->a, &keys->p, observer);
  RandomPrime(&keys->k, 160);
  tell(StandardTestValue::K, &keys->k);
  ScalarMultiply(&keys->Kx, &keys->Ky, &keys->Gx, &keys->Gy, &keys->k, &keys->a, &keys->p);
  tell(StandardTestValue::Kx, &keys->Kx);
  tell(StandardTestValue::Ky, &keys->Ky);
  keys->SetHasValues(true);
}

void SetStandardTestClock(std::function<std::time_t()> clock) { StandardTestClock() = std::move(clock); }

void RunSeededStandardTest(std::optional<unsigned> seed, EccKeySet* keys, StandardTestObserver* observer) {
  if (seed) {
    const auto second = static_cast<std::time_t>(*seed);
    // The fixed clock passes through RunStandardTest unchanged: seed 7 reaches srand as 7.
    SetStandardTestClock([second] { return second; });
  }
  RunStandardTest(keys, observer);
  // Also drops a clock set earlier by the caller; without a seed, that clock still serves the run
  // above.
  SetStandardTestClock({});
}
