#pragma once
// Random primes from rand(), curve and base point generation, and the
// standard test that makes a whole key set.

#include <ctime>
#include <functional>
#include <optional>

#include <tommath.h>

#include "engine/EccKeySet.h"

class StandardTestObserver;

// Miller-Rabin trials asked of every random prime.
constexpr int PrimeTrials = 10;

// Fills length bytes with the low 8 bits of one rand() each; returns length.
int RandomByteSource(unsigned char* buffer, int length, void* context);

// A random probable prime of exactly bits bits into n, every byte drawn from
// rand(). Returns 0, or the library's error code (n is then zero).
int RandomPrime(mp_int* n, int bits);

// Draws b (40 bits, redrawn while 4a^3 + 27b^2 = 0 mod p) and the base point:
// Gx a 30-bit prime, Gy the integer square root of Gx^3 + a*Gx + b. An
// observer, when given, is told each value as it is made.
void GenerateCurve(mp_int* Gx, mp_int* Gy, mp_int* b, const mp_int* a, const mp_int* p,
                   StandardTestObserver* observer = nullptr);

// Seeds rand() with the clock's second and fills all eight members, telling
// the observer, when given, the seed and each value as it is made.
void RunStandardTest(EccKeySet* keys, StandardTestObserver* observer = nullptr);

// The clock RunStandardTest seeds from; an empty function restores time().
void SetStandardTestClock(std::function<std::time_t()> clock);

// RunStandardTest with seed standing in for the clock's second when given
// (keygen --seed N); the clock is time() again afterwards.
void RunSeededStandardTest(std::optional<unsigned> seed, EccKeySet* keys, StandardTestObserver* observer = nullptr);
