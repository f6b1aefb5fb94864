/*
 * Adds constructors and small helpers to the plain POINT and RECT structures.
 */
#pragma once

#include "platform/WinTypes.h"

class CPoint : public POINT {
public:
  CPoint() = default;
  CPoint(LONG px, LONG py) { x = px; y = py; }
  friend bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
};

class CRect : public RECT {
public:
  CRect() = default;
  CRect(LONG l, LONG t, LONG r, LONG b) { left = l; top = t; right = r; bottom = b; }
  /* The right edge is not part of the rectangle: left 10 and right 42 give 32. */
  LONG Width() const { return right - left; }
  LONG Height() const { return bottom - top; }
  operator LPRECT() { return this; }
};
