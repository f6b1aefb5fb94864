#pragma once
// One key set from the standard test at a fixed clock second, made once.

#include "MpValue.h"
#include "engine/EccKeySet.h"

constexpr long kFixedSecond = 1700000000;

const EccKeySet& FixedKeySet();

inline MpValue Copy(const mp_int* v) {
  MpValue copy;
  if (mp_copy(v, copy.get()) != MP_OKAY) copy = MpValue();
  return copy;
}
