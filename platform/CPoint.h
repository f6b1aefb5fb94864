/*
 * Adds construction from two coordinates and comparison by value to POINT.
 */
#pragma once

#include "platform/WinTypes.h"

class CPoint : public POINT {
 public:
  CPoint() = default;
  CPoint(LONG px, LONG py) {
    x = px;
    y = py;
  }
  friend bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
};
