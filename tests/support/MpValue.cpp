/*
 * Wraps a libtommath integer so that tests can calculate with ordinary operators. Constructors
 * initialise the number, the destructor clears it, and each operation writes into a new MpValue,
 * leaving its operands unchanged. Library error codes go through Check, which throws them as
 * std::runtime_error.
 */
#include "tests/support/MpValue.h"

#include <stdexcept>
#include <vector>

namespace {

void Check(mp_err err) {
  if (err != MP_OKAY) throw std::runtime_error(mp_error_to_string(err));
}

}  // namespace

MpValue::MpValue() { Check(mp_init(&m_value)); }
MpValue::MpValue(std::uint32_t value) { Check(mp_init_u32(&m_value, value)); }
MpValue::MpValue(const std::string& decimal) {
  // mp_read_radix needs a number that is already initialised.
  Check(mp_init(&m_value));
  Check(mp_read_radix(&m_value, decimal.c_str(), 10));
}
MpValue::MpValue(const MpValue& other) { Check(mp_init_copy(&m_value, &other.m_value)); }
MpValue& MpValue::operator=(const MpValue& other) {
  Check(mp_copy(&other.m_value, &m_value));
  return *this;
}
MpValue::~MpValue() { mp_clear(&m_value); }

MpValue MpValue::PowerOfTwo(int exponent) {
  MpValue v;
  Check(mp_2expt(v.get(), exponent));
  return v;
}

std::string MpValue::Decimal() const {
  int size = 0;
  // The size covers the sign and the closing null as well as the digits.
  Check(mp_radix_size(&m_value, 10, &size));
  std::vector<char> text(static_cast<std::size_t>(size) + 1, '\0');
  Check(mp_to_radix(&m_value, text.data(), text.size(), nullptr, 10));
  return text.data();
}

MpValue MpValue::operator+(const MpValue& other) const {
  MpValue sum;
  Check(mp_add(&m_value, &other.m_value, sum.get()));
  return sum;
}

MpValue MpValue::operator*(const MpValue& other) const {
  MpValue product;
  Check(mp_mul(&m_value, &other.m_value, product.get()));
  return product;
}

MpValue MpValue::ShiftedRight(int bits) const {
  MpValue result;
  // The remainder is dropped by passing nullptr: 13 shifted by 2 gives 3.
  Check(mp_div_2d(&m_value, bits, result.get(), nullptr));
  return result;
}

MpValue MpValue::ShiftedLeft(int bits) const {
  MpValue result;
  Check(mp_mul_2d(&m_value, bits, result.get()));
  return result;
}
