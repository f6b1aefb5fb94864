#include "base/OpenFiles.h"

#include <sys/stat.h>

#include <cerrno>

#include "base/OwnerOnlyFile.h"

namespace {

int LastError() { return errno != 0 ? errno : EIO; }

bool IsStandard(const std::string& path) { return path == StandardStreamName; }

}  // namespace

std::optional<std::uint64_t> BytesLeft(FILE* file) {
  struct stat info {};
  if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const off_t at = ftello(file);
  return info.st_size > at && at >= 0 ? static_cast<std::uint64_t>(info.st_size - at) : 0;
}

InputFile::~InputFile() {
  if (m_file != nullptr && m_file != stdin) std::fclose(m_file);
}

int InputFile::Open(const std::string& path, bool* opened) {
  if (opened != nullptr) *opened = false;
  errno = 0;
  m_file = IsStandard(path) ? stdin : std::fopen(path.c_str(), "rb");
  if (m_file == nullptr) return LastError();
  if (opened != nullptr) *opened = true;
  const int first = std::fgetc(m_file);
  if (std::ferror(m_file) != 0) return LastError();
  if (first != EOF) std::ungetc(first, m_file);
  return 0;
}

OutputFile::~OutputFile() { Discard(); }

int OutputFile::Create(const std::string& path) {
  errno = 0;
  m_file = IsStandard(path) ? stdout : OpenOwnerOnlyForWriting(path);
  return m_file == nullptr ? LastError() : 0;
}

int OutputFile::Commit() {
  int error = 0;
  errno = 0;
  if (std::fflush(m_file) != 0) error = LastError();
  if (error == 0 && std::ferror(m_file) != 0) error = LastError();
  if (m_file != stdout) {
    errno = 0;
    if (std::fclose(m_file) != 0 && error == 0) error = LastError();
  }
  m_file = nullptr;
  return error;
}

void OutputFile::Discard() {
  if (m_file != nullptr && m_file != stdout) std::fclose(m_file);
  m_file = nullptr;
}
