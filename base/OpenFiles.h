#pragma once
// The input and the output of a run that reads one file and writes another:
// opened in one place, with the errno of a failure for the caller's wording.
// The name "-" stands for standard input or output.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

inline constexpr char StandardStreamName[] = "-";

// Bytes left in file from where it stands, when it is a regular file; the
// position counts what stdio has read ahead. Nothing for a pipe or a device.
std::optional<std::uint64_t> BytesLeft(FILE* file);

// A file opened for reading. Its first byte is read and put back, so that a
// directory, which opens but cannot be read, fails here.
class InputFile {
 public:
  InputFile() = default;
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // 0, or the errno of the failed open or first read; opened tells which.
  int Open(const std::string& path, bool* opened = nullptr);
  FILE* Stream() const { return m_file; }

 private:
  FILE* m_file = nullptr;
};

// A file created for writing, owner-only (see OpenOwnerOnly); "-" is standard
// output, which is flushed but never closed.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // 0, or the errno of the failed creation.
  int Create(const std::string& path);
  FILE* Stream() const { return m_file; }

  // Flushes and closes the file; 0 when everything written reached it, else
  // the errno of the first failure (EIO when the stream's error flag is set).
  int Commit();
  // Closes the file; what was written stays.
  void Discard();

 private:
  FILE* m_file = nullptr;
};
