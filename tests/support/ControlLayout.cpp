/*
 * Checks where a dialog's controls lie, first by their reported rectangles and then by rendered
 * pixels. The rectangle checks stop at the first failure and describe the control at fault.
 * ClientShot takes one screenshot in its constructor and keeps the client area's pixels, so later
 * text checks read that picture and don't see changes made to the dialog since.
 */
#include "tests/support/ControlLayout.h"

#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "base/Cp936.h"

namespace {

// The text is held in code page 936 and is converted so that the failure message reads as UTF-8.
std::string Describe(const TestHooks::ControlInfo& c) {
  return "control " + std::to_string(c.id) + " \"" + cp936::ToUtf8(c.text.Bytes()) + "\" at (" + std::to_string(c.x) +
         ", " + std::to_string(c.y) + ") size " + std::to_string(c.width) + "x" + std::to_string(c.height);
}

}  // namespace

::testing::AssertionResult InsideAndApart(const std::vector<TestHooks::ControlInfo>& controls, int clientWidth,
                                          int clientHeight) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const TestHooks::ControlInfo& a = controls[i];
    if (a.width <= 0 || a.height <= 0 || a.x < 0 || a.y < 0 || a.x + a.width > clientWidth ||
        a.y + a.height > clientHeight)
      return ::testing::AssertionFailure()
             << Describe(a) << " is not inside the client area " << clientWidth << "x" << clientHeight;
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      // Starting at i + 1 compares each pair once. Controls that only touch count as apart: with a
      // at x 0, 10 wide, and b at x 10, the test 10 < 10 is false.
      const TestHooks::ControlInfo& b = controls[j];
      if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
        return ::testing::AssertionFailure() << Describe(a) << " overlaps " << Describe(b);
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult OnRowAndLeftOf(const TestHooks::ControlInfo& label, const TestHooks::ControlInfo& box) {
  // A label at y 10 with height 15 has its middle at 17; both edges of the box still count as on
  // the row.
  const int middle = label.y + label.height / 2;
  if (middle < box.y || middle > box.y + box.height)
    return ::testing::AssertionFailure() << Describe(label) << " is not on the row of " << Describe(box);
  if (label.x + label.width > box.x)
    return ::testing::AssertionFailure() << Describe(label) << " does not end left of " << Describe(box);
  return ::testing::AssertionSuccess();
}

ClientShot::ClientShot(const TestHooks::DialogDriver& driver) {
  // The process id keeps test processes that run at the same time from using one another's
  // picture.
  const std::string path = testing::TempDir() + "client_shot_" + std::to_string(getpid()) + ".png";
  QImage image;
  // When saving or loading fails the image stays null with size 0x0. No pixels are kept then, and
  // TextShownWhole reports the control as outside the rendering.
  if (driver.SaveScreenshot(path)) image.load(QString::fromStdString(path));
  std::remove(path.c_str());
  // The rendering holds the menu bar above the client area.
  const int top = driver.MenuBarHeight();
  m_width = std::min(image.width(), driver.ClientWidth());
  m_height = std::clamp(image.height() - top, 0, driver.ClientHeight());
  m_pixels.reserve(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height));
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) m_pixels.push_back(image.pixel(x, y + top));
}

::testing::AssertionResult ClientShot::TextShownWhole(const TestHooks::ControlInfo& c, int lineHeight) const {
  if (c.x < 0 || c.y < 0 || c.width <= 0 || c.height <= 0 || c.x + c.width > m_width || c.y + c.height > m_height)
    return ::testing::AssertionFailure() << Describe(c) << " is not inside the rendering " << m_width << "x"
                                         << m_height;
  // The background is the colour most of the control shows.
  std::map<unsigned, int> counts;
  for (int y = c.y; y < c.y + c.height; ++y)
    for (int x = c.x; x < c.x + c.width; ++x) ++counts[Pixel(x, y)];
  // When two colours are equally frequent, the lower value wins, since the map is ordered and
  // max_element returns the first largest entry.
  const unsigned background = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                              })->first;

  // The range starts out inverted, so the first pixel that differs sets both ends, and a bottom
  // still at -1 means that none did.
  int top = c.y + c.height, bottom = -1;
  for (int y = c.y; y < c.y + c.height; ++y)
    for (int x = c.x; x < c.x + c.width; ++x)
      if (Pixel(x, y) != background) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (bottom < 0) return ::testing::AssertionFailure() << Describe(c) << " shows no text";
  // The span test further down works in whole numbers: with lineHeight 16 a span of 24 passes (48
  // against 48) and 25 fails (50 against 48).
  if (c.height < lineHeight)
    return ::testing::AssertionFailure() << Describe(c) << " is lower than a line of " << lineHeight << " pixels";
  // Some glyphs reach a pixel or two past the line; a second line adds a whole one.
  if (2 * (bottom - top + 1) > 3 * lineHeight)
    return ::testing::AssertionFailure() << Describe(c) << " shows text " << bottom - top + 1
                                         << " pixels tall, more than a line of " << lineHeight;
  // Text cut off at an edge leaves pixels in the outermost column. The left column counts only for
  // centred text, as other text may begin right at it.
  const int right = c.x + c.width - 1;
  for (int y = c.y; y < c.y + c.height; ++y)
    if (Pixel(right, y) != background || (c.centred && Pixel(c.x, y) != background))
      return ::testing::AssertionFailure() << Describe(c) << " clips its text at a side, row " << y - c.y;
  return ::testing::AssertionSuccess();
}
