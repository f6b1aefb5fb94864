/*
 * Draws a status line that overwrites itself, from the byte counts passed to Update. Nothing
 * appears in the first second after construction, and redraws are then spaced by a minimum
 * interval. Finish clears the line and drops the stream, after which updates do nothing.
 */
#include "cli/ProgressBar.h"

#include <unistd.h>

namespace {

constexpr auto ShowAfter = std::chrono::seconds(1);
constexpr auto Redraw = std::chrono::milliseconds(250);

}  // namespace

std::string ByteCountText(double bytes) {
  static constexpr const char* Units[] = {"B", "kB", "MB", "GB", "TB"};
  std::size_t unit = 0;
  // Stops at the last unit, so 5e15 bytes become "5000.0 TB".
  while (bytes >= 1000.0 && unit + 1 < std::size(Units)) {
    bytes /= 1000.0;
    ++unit;
  }
  char text[32];
  if (unit == 0) {
    std::snprintf(text, sizeof text, "%.0f B", bytes);
  } else {
    std::snprintf(text, sizeof text, "%.1f %s", bytes, Units[unit]);
  }
  return text;
}

ProgressBar::ProgressBar(std::FILE* stream, std::uint64_t total)
    : m_stream(stream), m_total(total), m_start(Clock::now()), m_drawn(m_start) {}

ProgressBar::~ProgressBar() { Finish(); }

ProgressBar ProgressBar::OnStderr(std::uint64_t total) {
  return ProgressBar(isatty(fileno(stderr)) != 0 ? stderr : nullptr, total);
}

void ProgressBar::Update(std::uint64_t done) {
  if (m_stream == nullptr) return;
  const Clock::time_point now = Clock::now();
  // The first draw waits only for ShowAfter; Redraw counts once a line is shown. The wait also
  // keeps seconds, a divisor below, from being zero.
  if (now - m_start < ShowAfter || (m_shown && now - m_drawn < Redraw)) return;
  m_drawn = now;
  m_shown = true;
  const double seconds = std::chrono::duration<double>(now - m_start).count();
  const std::string rate = ByteCountText(static_cast<double>(done) / seconds) + "/s";
  std::string line = ByteCountText(static_cast<double>(done));
  if (m_total != 0) {
    // Rounds down: 3 of 8 bytes is 300 / 8 = 37. An input that grew past total stays at 100.
    const auto percent = static_cast<unsigned>(done >= m_total ? 100 : done * 100 / m_total);
    line += " of " + ByteCountText(static_cast<double>(m_total)) + " (" + std::to_string(percent) + "%)";
  }
  // The carriage return goes back to the start of the line, and the escape sequence erases what a
  // longer earlier line left behind.
  std::fprintf(m_stream, "\r%s, %s\033[K", line.c_str(), rate.c_str());
  std::fflush(m_stream);
}

// The destructor calls this again after an explicit call; m_shown is false by then, so the line is
// cleared once.
void ProgressBar::Finish() {
  if (m_shown) {
    std::fputs("\r\033[K", m_stream);
    std::fflush(m_stream);
  }
  m_shown = false;
  m_stream = nullptr;
}
