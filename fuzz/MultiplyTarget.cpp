// The Jacobian multiplication against the literal affine chain on arbitrary
// curves, points and scalars: the same point and the same report of the first
// step without a value.
//
// Input: a flags byte, then p, a, gx, gy and k, each as a length byte (taken
// modulo 41) and that many bytes, least significant first. Flags: bit 0 makes
// p the next prime above the value read; bits 1 to 4 negate a, gx, gy and k.

#include <cstddef>
#include <cstdint>

#include <tommath.h>

#include "engine/CurveArithmetic.h"
#include "engine/JacobianMultiply.h"
#include "engine/LimbBytes.h"
#include "engine/MpInt.h"
#include "fuzz/FuzzCheck.h"

namespace {

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

  std::uint8_t Byte() { return m_next < m_size ? m_data[m_next++] : 0; }

  void Value(mp_int* v, bool negate) {
    std::size_t length = Byte() % 41u;
    if (length > m_size - m_next) length = m_size - m_next;
    FUZZ_CHECK(SetFromBytes(v, m_data + m_next, length) == MP_OKAY);
    m_next += length;
    if (negate) FUZZ_CHECK(mp_neg(v, v) == MP_OKAY);
  }

 private:
  const std::uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_next = 0;
};

bool Same(const mp_int* x, const mp_int* y) { return mp_cmp(x, y) == MP_EQ; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  const std::uint8_t flags = input.Byte();
  MpInt p, a, gx, gy, k;
  input.Value(p.get(), false);
  if ((flags & 1u) != 0) FUZZ_CHECK(mp_prime_next_prime(p.get(), 8, 0) == MP_OKAY);
  input.Value(a.get(), (flags & 2u) != 0);
  input.Value(gx.get(), (flags & 4u) != 0);
  input.Value(gy.get(), (flags & 8u) != 0);
  input.Value(k.get(), (flags & 16u) != 0);

  MpInt fastX, fastY, literalX, literalY;
  const MultiplyReport fast =
      ScalarMultiplyReporting(fastX.get(), fastY.get(), gx.get(), gy.get(), k.get(), a.get(), p.get());
  const MultiplyReport literal =
      ScalarMultiplyLiteral(literalX.get(), literalY.get(), gx.get(), gy.get(), k.get(), a.get(), p.get());
  FUZZ_CHECK(Same(fastX.get(), literalX.get()) && Same(fastY.get(), literalY.get()));
  FUZZ_CHECK(fast.position == literal.position && fast.doubling == literal.doubling);

  MpInt jx, jy;
  if (JacobianMultiply(jx.get(), jy.get(), gx.get(), gy.get(), k.get(), a.get(), p.get())) {
    FUZZ_CHECK(literal.position == 0);
    FUZZ_CHECK(Same(jx.get(), literalX.get()) && Same(jy.get(), literalY.get()));
  }
  return 0;
}
