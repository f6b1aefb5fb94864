#pragma once
// One libtommath integer owned for a scope: initialised when made, released
// when it goes.

#include <new>

#include <tommath.h>

class MpInt {
 public:
  MpInt() {
    if (mp_init(&m_value) != MP_OKAY) throw std::bad_alloc();
  }
  ~MpInt() { mp_clear(&m_value); }
  MpInt(const MpInt&) = delete;
  MpInt& operator=(const MpInt&) = delete;

  mp_int* get() { return &m_value; }
  const mp_int* get() const { return &m_value; }

 private:
  mp_int m_value;
};
