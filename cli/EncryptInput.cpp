/*
 * Decides whether an input fits the limit before anything is encrypted from it. An input whose
 * remaining length is known stays where it is; another is drained into a buffer that a memory
 * stream then replays. Callers must therefore read through Stream() after Take, not from the file
 * they passed in.
 */
#include "cli/EncryptInput.h"

#include <cerrno>

#include "base/OpenFiles.h"

EncryptInput::~EncryptInput() {
  if (m_memory != nullptr) std::fclose(m_memory);
}

EncryptInput::Fit EncryptInput::Take(FILE* in, const std::function<void(std::uint64_t)>& read) {
  m_in = in;
  if (const auto left = BytesLeft(in)) {
    m_size = *left;
    return m_size > EncryptInputLimit ? Fit::TooLarge : Fit::Fits;
  }
  constexpr std::size_t Step = 64 << 10;  // small enough for a slow pipe to show its progress
  // The loop still runs at exactly the limit: only a further read tells an input that ends there
  // from one that goes on.
  while (m_bytes.size() <= EncryptInputLimit) {
    const std::size_t filled = m_bytes.size();
    m_bytes.resize(filled + Step);
    errno = 0;
    const std::size_t count = std::fread(m_bytes.data() + filled, 1, Step, in);
    m_bytes.resize(filled + count);
    if (std::ferror(in) != 0) {
      if (errno == 0) errno = EIO;
      return Fit::ReadFailed;
    }
    if (read) read(m_bytes.size());
    if (count < Step) break;
  }
  if (m_bytes.size() > EncryptInputLimit) return Fit::TooLarge;
  m_size = m_bytes.size();
  // An empty input stays where it is, at its end.
  if (!m_bytes.empty()) {
    // The stream reads the vector's own storage, so m_bytes must not change or go away while
    // m_memory is open.
    m_memory = fmemopen(m_bytes.data(), m_bytes.size(), "rb");
    if (m_memory == nullptr) return Fit::ReadFailed;
  }
  return Fit::Fits;
}
