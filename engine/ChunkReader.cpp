/*
 * Serves a stream from one reused buffer: Read and the header's Next use up the buffered bytes,
 * then call Fill, directly or through Refill, for another chunk. A short fread counts as the end
 * or as an error, and no fread follows it.
 */
#include "engine/ChunkReader.h"

#include <algorithm>
#include <cerrno>

ChunkReader::ChunkReader(FILE* in, const FileProgress& progress)
    : m_in(in), m_progress(progress), m_buffer(ChunkBytes) {}

std::size_t ChunkReader::Read(unsigned char* out, std::size_t count) {
  std::size_t copied = 0;
  while (copied < count) {
    if (m_next == m_filled && !Fill()) {
      // Set only when bytes are asked for beyond the last one; a Read that takes exactly the
      // remaining bytes leaves it unset.
      m_ended = true;
      break;
    }
    const std::size_t run = std::min(count - copied, m_filled - m_next);
    std::copy_n(m_buffer.data() + m_next, run, out + copied);
    m_next += run;
    copied += run;
  }
  return copied;
}

void ChunkReader::ReportEnd() const {
  if (m_progress) m_progress(m_bytesRead);
}

int ChunkReader::Refill() {
  if (!Fill()) {
    m_ended = true;
    return EOF;
  }
  return m_buffer[m_next++];
}

bool ChunkReader::Fill() {
  if (m_drained) return false;
  errno = 0;
  const std::size_t count = std::fread(m_buffer.data(), 1, ChunkBytes, m_in);
  if (count < ChunkBytes) {
    m_drained = true;
    if (std::ferror(m_in) != 0) m_error = errno != 0 ? errno : EIO;
  }
  m_bytesRead += count;
  m_next = 0;
  m_filled = count;
  // A short chunk is left to ReportEnd: an input of 100000 bytes reports 65536 here and 100000
  // there.
  if (count == ChunkBytes && m_progress) m_progress(m_bytesRead);
  return count > 0;
}
