#pragma once
// The input of a file operation, read in chunks so that memory stays flat
// whatever the length, and handed out byte by byte or in runs.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/FileProgress.h"

class ChunkReader {
 public:
  static constexpr std::size_t ChunkBytes = 64 * 1024;

  // Reports to progress, when set, after every full chunk and at ReportEnd.
  ChunkReader(FILE* in, const FileProgress& progress);

  // The next byte, or EOF once the input has ended or failed.
  int Next() { return m_next < m_filled ? m_buffer[m_next++] : Refill(); }
  // Up to count bytes into out; fewer only when the input has ended or failed.
  std::size_t Read(unsigned char* out, std::size_t count);

  // Whether a read has met the end of the input (a failed read counts as the end).
  bool Ended() const { return m_ended; }
  // The errno of a failed read; 0 when none failed.
  int Error() const { return m_error; }
  void ReportEnd() const;

 private:
  int Refill();
  bool Fill();

  FILE* m_in;
  FileProgress m_progress;
  std::vector<unsigned char> m_buffer;
  std::size_t m_next = 0;
  std::size_t m_filled = 0;
  std::uint64_t m_bytesRead = 0;
  bool m_drained = false;  // a short read: nothing more will come
  bool m_ended = false;
  int m_error = 0;
};
