#pragma once
// Bytes written to a stream in memory, taken group by group as they grow.

#include <cstddef>
#include <cstdio>
#include <vector>

class MemoryOutput {
 public:
  MemoryOutput();
  ~MemoryOutput();
  MemoryOutput(const MemoryOutput&) = delete;
  MemoryOutput& operator=(const MemoryOutput&) = delete;

  FILE* Stream() const { return m_stream; }
  // The bytes written since the last call.
  std::vector<unsigned char> TakeNew();
  // Every byte written so far.
  std::vector<unsigned char> All();

 private:
  FILE* m_stream = nullptr;
  char* m_buffer = nullptr;
  std::size_t m_size = 0;
  std::size_t m_taken = 0;
};
