/*
 * Gives libtommath integers value semantics, so that tests can write sums, products, shifts and
 * comparisons as plain expressions. The arithmetic hands back new values. Engine functions take
 * raw mp_int pointers instead, and write their results straight into the number through get().
 */
#pragma once
// An owned mp_int for tests, made from decimal text or a small number.

#include <cstdint>
#include <ostream>
#include <string>

#include <tommath.h>

class MpValue {
 public:
  MpValue();
  explicit MpValue(std::uint32_t value);
  explicit MpValue(const std::string& decimal);
  MpValue(const MpValue& other);
  MpValue& operator=(const MpValue& other);
  ~MpValue();

  static MpValue PowerOfTwo(int exponent);

  // Points into this object, so it must not outlive it.
  mp_int* get() { return &m_value; }
  const mp_int* get() const { return &m_value; }
  std::string Decimal() const;
  int Bits() const { return mp_count_bits(&m_value); }

  MpValue operator+(const MpValue& other) const;
  MpValue operator*(const MpValue& other) const;
  MpValue ShiftedRight(int bits) const;
  MpValue ShiftedLeft(int bits) const;
  // mp_cmp compares signed values, so a negative number sorts below zero.
  bool operator==(const MpValue& other) const { return mp_cmp(&m_value, &other.m_value) == MP_EQ; }
  bool operator<(const MpValue& other) const { return mp_cmp(&m_value, &other.m_value) == MP_LT; }

 private:
  mp_int m_value;
};

inline std::ostream& operator<<(std::ostream& out, const MpValue& v) { return out << v.Decimal(); }

// A copy of v; zero when the copy fails.
inline MpValue Copy(const mp_int* v) {
  MpValue copy;
  if (mp_copy(v, copy.get()) != MP_OKAY) copy = MpValue();
  return copy;
}
