#pragma once
// Streams that fail on cue (fopencookie), for the file paths' fault tests.

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <vector>

// Gives byte for ever, as /dev/zero gives 0.
FILE* EndlessStream(unsigned char byte);

// Gives the bytes, then fails every read with error (EIO: a bad disk).
FILE* ReaderFailingAfter(const std::vector<unsigned char>& bytes, int error = EIO);

// Takes room bytes (kept in *taken when given), then fails every write with
// error (ENOSPC: disk full). When failClose, closing fails with EIO after
// taking what is left.
FILE* WriterFailingAfter(std::size_t room, int error = ENOSPC, bool failClose = false,
                         std::vector<unsigned char>* taken = nullptr);
