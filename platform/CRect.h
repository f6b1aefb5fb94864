/*
 * Adds construction from four edges and size arithmetic to RECT: left 10 and right 30 give width
 * 20.
 */
#pragma once

#include "platform/CPoint.h"
#include "platform/WinTypes.h"

class CRect : public RECT {
 public:
  CRect() = default;
  CRect(LONG l, LONG t, LONG r, LONG b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
  }
  LONG Width() const { return right - left; }
  LONG Height() const { return bottom - top; }
  operator LPRECT() { return this; }
};
