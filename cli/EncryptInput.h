#pragma once
// The input of encrypt-file, held to a limit before any output is made.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

// The most encrypt-file takes: 64 MiB.
constexpr std::uint64_t EncryptInputLimit = std::uint64_t{64} << 20;

// A regular file is checked by its size and streamed as it is. Anything else
// (a pipe, a device) is read into memory up to the limit, and refused when
// more comes, so that an endless input neither runs on nor leaves output.
class EncryptInput {
 public:
  enum class Fit { Fits, TooLarge, ReadFailed };

  // Checks in from where it stands; errno is set for ReadFailed. read is told
  // the bytes held so far while an input that is not a regular file is read.
  Fit Take(FILE* in, const std::function<void(std::uint64_t)>& read = nullptr);

  // What to encrypt from: in itself, or the bytes read from it.
  FILE* Stream() const { return m_memory != nullptr ? m_memory : m_in; }
  // The bytes to encrypt; 0 when not known.
  std::uint64_t Size() const { return m_size; }

  EncryptInput() = default;
  ~EncryptInput();
  EncryptInput(const EncryptInput&) = delete;
  EncryptInput& operator=(const EncryptInput&) = delete;

 private:
  FILE* m_in = nullptr;
  FILE* m_memory = nullptr;
  std::vector<unsigned char> m_bytes;
  std::uint64_t m_size = 0;
};
