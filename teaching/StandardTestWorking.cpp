/*
 * Runs the seeded standard test with an observer that stores the seed and each drawn value, then
 * examines the key set it produced. From G alone it derives the coefficient b' of the curve G lies
 * on, and it compares both G and K with the curve for the stored b and the one for b'. The test
 * must finish first, since the curve part reads the keys it fills in.
 */
#include "teaching/StandardTestWorking.h"

#include "engine/KeyGeneration.h"
#include "engine/MpInt.h"
#include "teaching/Values.h"

namespace {

class Recorder : public StandardTestObserver {
 public:
  explicit Recorder(StandardTestWorking& working) : m_working(working) {}
  void OnSeed(std::time_t seed) override { m_working.seed = std::to_string(static_cast<long long>(seed)); }
  void OnValue(StandardTestValue which, const mp_int* value) override {
    // Values are appended as they come, so a value drawn again stands as a further entry and
    // replaces nothing.
    m_working.draws.push_back({which, Decimal(value)});
  }

 private:
  StandardTestWorking& m_working;
};

// (x^3 + a*x + b) mod p.
void Right(const mp_int* x, const mp_int* a, const mp_int* b, const mp_int* p, mp_int* out) {
  MpInt ax;
  // The first failing step skips the rest and the result becomes 0. Since out takes x^3 before x,
  // a and b are used again, it must not be one of them.
  if (mp_expt_u32(x, 3, out) != MP_OKAY || mp_mul(a, x, ax.get()) != MP_OKAY || mp_add(out, ax.get(), out) != MP_OKAY ||
      mp_add(out, b, out) != MP_OKAY || mp_mod(out, p, out) != MP_OKAY) {
    mp_zero(out);
  }
}

CurvePointCheck Check(const mp_int* x, const mp_int* y, const EccKeySet& keys, const mp_int* bPrime) {
  MpInt left, printed, actual;
  if (mp_sqrmod(y, &keys.p, left.get()) != MP_OKAY) mp_zero(left.get());
  Right(x, &keys.a, &keys.b, &keys.p, printed.get());
  Right(x, &keys.a, bPrime, &keys.p, actual.get());
  return {Decimal(left.get()), Decimal(printed.get()), Decimal(actual.get())};
}

// b' = Gy^2 - (Gx^3 + a*Gx) mod p.
void CurveCoefficient(const mp_int* gx, const mp_int* gy, const mp_int* a, const mp_int* p, mp_int* out) {
  MpInt zero, radicand;
  // Passing zero for b leaves Gx^3 + a*Gx mod p.
  Right(gx, a, zero.get(), p, radicand.get());
  // The difference may be negative; mp_mod brings it into 0 to p - 1 for a positive p. With p = 7,
  // 2 - 5 = -3 becomes 4.
  if (mp_sqrmod(gy, p, out) != MP_OKAY || mp_sub(out, radicand.get(), out) != MP_OKAY || mp_mod(out, p, out) != MP_OKAY)
    mp_zero(out);
}

StandardTestCurve CurveOf(const EccKeySet& keys) {
  StandardTestCurve curve;
  MpInt bPrime;
  CurveCoefficient(&keys.Gx, &keys.Gy, &keys.a, &keys.p, bPrime.get());
  curve.bPrime = Decimal(bPrime.get());
  // Compares plain integers, and b' is already reduced, so a b outside 0 to p - 1 would not match.
  curve.radicandSquare = mp_cmp(bPrime.get(), &keys.b) == MP_EQ;
  curve.g = Check(&keys.Gx, &keys.Gy, keys, bPrime.get());
  curve.k = Check(&keys.Kx, &keys.Ky, keys, bPrime.get());
  return curve;
}

}  // namespace

std::string CurveCoefficientOfG(const mp_int* gx, const mp_int* gy, const mp_int* a, const mp_int* p) {
  if (mp_cmp_d(p, 0) != MP_GT) return "0";
  MpInt bPrime;
  CurveCoefficient(gx, gy, a, p, bPrime.get());
  return Decimal(bPrime.get());
}

StandardTestWorking WorkStandardTest(std::optional<unsigned> seed) {
  StandardTestWorking working;
  Recorder recorder(working);
  RunSeededStandardTest(seed, &working.keys, &recorder);
  working.curve = CurveOf(working.keys);
  return working;
}
