/*
 * Runs the engine's scalar multiplication with an observer that records each sum, then adds the
 * inputs, the multiplier and the result as text. A doubling opens a position and an addition
 * completes the one opened last, so the steps must arrive in the order of the chain.
 */
#include "teaching/MultiplyWorking.h"

#include "engine/MpInt.h"
#include "engine/MultiplyObserver.h"

namespace {

class Recorder : public MultiplyObserver {
 public:
  explicit Recorder(std::vector<MultiplyPosition>& positions) : m_positions(positions) {}

  void OnStep(const MultiplyStep& step) override {
    MultiplySum sum;
    sum.hasValue = step.hadValue;
    // The list is empty only during the first doubling, which adds its position further down.
    sum.startPair = !step.hadValue && m_positions.empty();
    if (step.hadValue) sum.lambda = Decimal(step.lambda);
    sum.point = PointOf(step.x, step.y);
    if (step.doubling) {
      m_positions.push_back({step.position, step.bit, sum, std::nullopt, sum.point});
    } else {
      // Relies on the doubling of the same position having come before; back() needs an entry.
      m_positions.back().addition = sum;
      m_positions.back().q = sum.point;
    }
  }

 private:
  std::vector<MultiplyPosition>& m_positions;
};

std::string BinaryText(const mp_int* k) {
  if (mp_iszero(k)) return "0";
  // Room for the digits, a sign and the closing zero: K = 5 has 3 bits and gets 6 characters.
  std::vector<char> text(static_cast<std::size_t>(mp_count_bits(k)) + 3, '\0');
  if (mp_to_radix(k, text.data(), text.size(), nullptr, 2) != MP_OKAY) return "0";
  return text.data();
}

std::string Multiplier(const mp_int* k, int digits) {
  MpInt multiplier;
  mp_err shifted = MP_OKAY;
  if (mp_iszero(k)) {
    // Zero is read as one digit and gives the same power of two as K = 1 does through the shift
    // below.
    shifted = mp_2expt(multiplier.get(), ScalarPositions - 1);
  } else if (digits <= ScalarPositions) {
    shifted = mp_mul_2d(k, ScalarPositions - digits, multiplier.get());
  } else {
    // Digits beyond the chain's length are lost from the low end: a K of 162 digits is divided by
    // 4, rounding down.
    shifted = mp_div_2d(k, digits - ScalarPositions, multiplier.get(), nullptr);
  }
  if (shifted != MP_OKAY) mp_zero(multiplier.get());
  return Decimal(multiplier.get());
}

}  // namespace

MultiplyWorking WorkMultiply(const mp_int* gx, const mp_int* gy, const mp_int* k, const mp_int* a, const mp_int* p) {
  MultiplyWorking working;
  MpInt x, y;
  Recorder recorder(working.positions);
  working.firstWithoutValue = ScalarMultiplyObserved(x.get(), y.get(), gx, gy, k, a, p, recorder);
  working.p = Decimal(p);
  working.a = Decimal(a);
  working.g = PointOf(gx, gy);
  working.k = Decimal(k);
  working.kBinary = BinaryText(k);
  working.kDigits = ScalarTextDigits(k);
  working.multiplier = Multiplier(k, working.kDigits);
  working.result = PointOf(x.get(), y.get());
  return working;
}
