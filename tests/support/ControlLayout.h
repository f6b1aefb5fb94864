#pragma once
// What the user sees of a running dialog's layout: controls inside the client
// area and apart, a label on the row of its box, and texts drawn whole.

#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/TestHooks.h"

// Each control lies inside the client area and overlaps no other one.
::testing::AssertionResult InsideAndApart(const std::vector<TestHooks::ControlInfo>& controls, int clientWidth,
                                          int clientHeight);

// The label's vertical middle lies within the box's height, and the label ends
// left of the box.
::testing::AssertionResult OnRowAndLeftOf(const TestHooks::ControlInfo& label, const TestHooks::ControlInfo& box);

// A fresh rendering of the client area.
class ClientShot {
 public:
  explicit ClientShot(const TestHooks::DialogDriver& driver);

  // The static control's text is drawn on one line: the control is at least
  // lineHeight tall, the text's pixels span less than one and a half lines, and
  // the control's right column (and its left one when centred) holds only the
  // background, so no side is clipped. A line wrapped out of sight below a
  // control one line tall goes unseen.
  ::testing::AssertionResult TextShownWhole(const TestHooks::ControlInfo& control, int lineHeight) const;

 private:
  unsigned Pixel(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }

  int m_width = 0;
  int m_height = 0;
  std::vector<unsigned> m_pixels;  // 0xAARRGGBB, row by row
};
