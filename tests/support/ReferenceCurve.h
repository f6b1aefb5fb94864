#pragma once
// Textbook affine arithmetic with an explicit point at infinity, to check the
// engine against.

#include "tests/support/MpValue.h"

struct ReferencePoint {
  MpValue x, y;
  bool infinity = false;
};

ReferencePoint ReferenceAdd(const ReferencePoint& p1, const ReferencePoint& p2, const MpValue& a, const MpValue& p);

// m*G by right-to-left double-and-add over the bits of m.
ReferencePoint ReferenceMultiply(const ReferencePoint& g, const MpValue& m, const MpValue& a, const MpValue& p);
