/*
 * Collects a stream's bytes in a buffer that open_memstream grows; buffer and size are current
 * only after a flush, so both readers flush first, and m_taken marks how far TakeNew has read.
 */
#include "teaching/MemoryOutput.h"

#include <cstdlib>
#include <new>

MemoryOutput::MemoryOutput() {
  m_stream = open_memstream(&m_buffer, &m_size);
  if (m_stream == nullptr) throw std::bad_alloc();
}

MemoryOutput::~MemoryOutput() {
  // Closing comes first, since it may still write to the buffer; the buffer is then the caller's
  // to free.
  std::fclose(m_stream);
  std::free(m_buffer);
}

std::vector<unsigned char> MemoryOutput::TakeNew() {
  std::fflush(m_stream);
  const auto* bytes = reinterpret_cast<const unsigned char*>(m_buffer);
  std::vector<unsigned char> taken(bytes + m_taken, bytes + m_size);
  m_taken = m_size;
  return taken;
}

std::vector<unsigned char> MemoryOutput::All() {
  std::fflush(m_stream);
  const auto* bytes = reinterpret_cast<const unsigned char*>(m_buffer);
  return {bytes, bytes + m_size};
}
