#pragma once
// The progress of encrypt-file and decrypt-file on a terminal: bytes done of
// the total and the rate, on one line of stderr that is redrawn a few times a
// second and cleared at the end. It shows only once the work has taken a
// second, and never when stderr is not a terminal.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

class ProgressBar {
 public:
  // total is 0 when the size of the input is not known (a pipe).
  ProgressBar(std::FILE* stream, std::uint64_t total);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // On stderr when it is a terminal; one that shows nothing otherwise.
  static ProgressBar OnStderr(std::uint64_t total);

  void Update(std::uint64_t done);
  // Clears the line if it was shown.
  void Finish();

 private:
  using Clock = std::chrono::steady_clock;

  std::FILE* m_stream;  // null when nothing is shown
  std::uint64_t m_total;
  Clock::time_point m_start;
  Clock::time_point m_drawn;
  bool m_shown = false;
};

// "0 B", "512 B", "12.3 kB", "4.0 MB", "1.2 GB".
std::string ByteCountText(double bytes);
