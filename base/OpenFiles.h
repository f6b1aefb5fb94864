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

// What a named output does with a file already at its path.
enum class ExistingFile { Replace, Refuse };

// A named output is written to a temporary owner-only file beside it (see
// TemporaryPrefix) and renamed over the path by Commit, so that a run that
// fails leaves what was there as it was. A symbolic link at the path is
// replaced, never followed. A device or a pipe at the path (/dev/null) is
// written in place, keeping its mode. "-" is standard output, which is
// flushed but never closed.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // 0, or the errno of the failed creation: EEXIST for a file that is there
  // when existing is Refuse, EISDIR for a directory.
  int Create(const std::string& path, ExistingFile existing = ExistingFile::Replace);
  FILE* Stream() const { return m_file; }
  // Writes bytes to the stream, keeping the errno of the first failure for
  // Commit; nothing is written after it.
  void Write(const void* bytes, std::size_t count);

  // Flushes, syncs and closes the file and puts it in place; 0 when all that
  // was written is there, else the errno of the first failure (EIO when the
  // stream's error flag is set), and the path is as it was.
  int Commit();
  // Closes and removes the temporary file; the path is as it was. A device
  // keeps what was written to it.
  void Discard();

 private:
  FILE* m_file = nullptr;
  std::string m_path;
  std::string m_temporary;  // empty when writing in place
  ExistingFile m_existing = ExistingFile::Replace;
  int m_writeError = 0;
};

// The start of the names of the temporary files made for path: ".NAME." in
// the same directory.
std::string TemporaryPrefix(const std::string& path);
