/*
 * Builds FILE streams on glibc's fopencookie, with reading, writing and closing done by the
 * callbacks here. Each stream owns a heap object holding its state, which the close callback
 * deletes, so a caller must end every stream with fclose.
 */
#include "tests/support/FaultyStreams.h"

#include <algorithm>
#include <cstring>

namespace {

struct Endless {
  unsigned char byte;
};

struct Reader {
  std::vector<unsigned char> bytes;
  std::size_t next = 0;
  int error;
};

struct Writer {
  // Bytes still to be accepted, counted down by each write.
  std::size_t room;
  int error;
  bool failClose;
  // Not owned, and may be null. It must outlive the stream, because buffered bytes can arrive as
  // late as fclose.
  std::vector<unsigned char>* taken;
};

ssize_t ReadEndless(void* cookie, char* buffer, std::size_t size) {
  std::memset(buffer, static_cast<Endless*>(cookie)->byte, size);
  return static_cast<ssize_t>(size);
}

int CloseEndless(void* cookie) {
  delete static_cast<Endless*>(cookie);
  return 0;
}

ssize_t ReadThenFail(void* cookie, char* buffer, std::size_t size) {
  auto* reader = static_cast<Reader*>(cookie);
  // The end of the bytes is an error and not an end of file, so an empty vector fails on the first
  // read.
  if (reader->next == reader->bytes.size()) {
    errno = reader->error;
    return -1;
  }
  const std::size_t count = std::min(size, reader->bytes.size() - reader->next);
  std::memcpy(buffer, reader->bytes.data() + reader->next, count);
  reader->next += count;
  return static_cast<ssize_t>(count);
}

int CloseReader(void* cookie) {
  delete static_cast<Reader*>(cookie);
  return 0;
}

ssize_t WriteThenFail(void* cookie, const char* buffer, std::size_t size) {
  auto* writer = static_cast<Writer*>(cookie);
  if (writer->room == 0) {
    errno = writer->error;
    return -1;
  }
  // With room 10, a write of 8 leaves 2; a second write of 8 takes those 2 and sets errno.
  const std::size_t count = std::min(size, writer->room);
  if (writer->taken != nullptr) writer->taken->insert(writer->taken->end(), buffer, buffer + count);
  writer->room -= count;
  // A short write ends the stream's writing: glibc flags it as an error.
  if (count < size) errno = writer->error;
  return static_cast<ssize_t>(count);
}

int CloseWriter(void* cookie) {
  auto* writer = static_cast<Writer*>(cookie);
  // Read before the delete, since the flag lives in the object being freed.
  const bool fail = writer->failClose;
  delete writer;
  if (!fail) return 0;
  errno = EIO;
  return -1;
}

}  // namespace

FILE* EndlessStream(unsigned char byte) {
  return fopencookie(new Endless{byte}, "rb", {ReadEndless, nullptr, nullptr, CloseEndless});
}

// The bytes are copied into the stream's state, so the caller's vector may go away.
FILE* ReaderFailingAfter(const std::vector<unsigned char>& bytes, int error) {
  return fopencookie(new Reader{bytes, 0, error}, "rb", {ReadThenFail, nullptr, nullptr, CloseReader});
}

FILE* WriterFailingAfter(std::size_t room, int error, bool failClose, std::vector<unsigned char>* taken) {
  return fopencookie(new Writer{room, error, failClose, taken}, "wb", {nullptr, WriteThenFail, nullptr, CloseWriter});
}
