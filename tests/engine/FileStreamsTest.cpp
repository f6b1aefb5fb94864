/*
 * Checks the stream and path forms of encryption and decryption: where they start reading, what
 * they report as progress, and which status, errno and path a failure carries. Stream tests open
 * and close their files themselves and use a stream's position to learn how much was written.
 * Progress callbacks collect their byte counts in a vector, which is compared with the size of the
 * input.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ChunkReader.h"
#include "engine/FileEncryption.h"
#include "tests/support/FixedKeySet.h"
#include "tests/support/TempDriveC.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Message(std::size_t length) {
  Bytes message(length);
  for (std::size_t i = 0; i < length; ++i) message[i] = static_cast<unsigned char>(i * 7 % 253);
  return message;
}

// The stream stands at its start on return, and the caller has to close it.
FILE* StreamOf(const Bytes& bytes) {
  FILE* file = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::rewind(file);
  return file;
}

Bytes Contents(FILE* file) {
  // The position is taken as the size, so the stream has to stand at the end of what was written.
  // The rewind is also what allows reading after writing on the same stream.
  Bytes bytes(static_cast<std::size_t>(std::ftell(file)));
  std::rewind(file);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  return bytes;
}

// Every call but the last after a whole number of chunks; the last with the whole count.
void ExpectProgress(const std::vector<std::uint64_t>& calls, std::uint64_t total) {
  // The final call comes even when no bytes follow the last whole chunk: 3 chunks and 123 bytes
  // give 4 calls, while exactly 2 chunks give 3, the last two with the same count.
  ASSERT_EQ(calls.size(), total / ChunkReader::ChunkBytes + 1);
  for (std::size_t i = 0; i + 1 < calls.size(); ++i) EXPECT_EQ(calls[i], (i + 1) * ChunkReader::ChunkBytes);
  EXPECT_EQ(calls.back(), total);
}

class FileStreamsTest : public TempDriveC {
 protected:
  const EccKeySet& keys = FixedKeySet();

  FileOutcome EncryptAt(const std::string& in, const std::string& out, const FileProgress& progress = {}) {
    return EccEncryptFileAt(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, in, out, progress);
  }
  FileOutcome DecryptAt(const std::string& in, const std::string& out, const FileProgress& progress = {}) {
    return EccDecryptFileAt(&keys.k, &keys.a, &keys.p, in, out, progress);
  }
};

TEST_F(FileStreamsTest, StreamsRoundTripAndReportProgress) {
  const Bytes message = Message(3 * ChunkReader::ChunkBytes + 123);
  FILE* plain = StreamOf(message);
  FILE* cipher = std::tmpfile();
  FILE* back = std::tmpfile();
  std::vector<std::uint64_t> encrypting, decrypting;
  const FileOutcome encrypted = EccEncryptStream(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, plain,
                                                 cipher, [&](std::uint64_t bytes) { encrypting.push_back(bytes); });
  // Taken before the rewind, while the position still equals the bytes written. Decryption counts
  // its progress in ciphertext bytes, so this is its total.
  const auto cipherBytes = static_cast<std::uint64_t>(std::ftell(cipher));
  std::rewind(cipher);
  const FileOutcome decrypted = EccDecryptStream(&keys.k, &keys.a, &keys.p, cipher, back,
                                                 [&](std::uint64_t bytes) { decrypting.push_back(bytes); });
  EXPECT_EQ(encrypted.status, FileStatus::Ok);
  EXPECT_EQ(decrypted.status, FileStatus::Ok);
  // The stream form is given no file name, so the path stays empty.
  EXPECT_TRUE(encrypted.path.empty());
  EXPECT_EQ(encrypted.groups, (message.size() + 39) / 40);
  EXPECT_EQ(decrypted.groups, encrypted.groups);
  EXPECT_EQ(decrypted.failedGroups, 0u);
  EXPECT_EQ(Contents(back), message);
  ExpectProgress(encrypting, message.size());
  ExpectProgress(decrypting, cipherBytes);
  for (FILE* file : {plain, cipher, back}) std::fclose(file);
}

// Streams start where they stand: a header in front of the records is left alone.
TEST_F(FileStreamsTest, StreamsReadFromWhereTheyStand) {
  const std::string plain = Scratch() + "/plain.bin";
  const std::string cipher = Scratch() + "/cipher.bin";
  WriteFile(plain, Message(90));
  ASSERT_EQ(EncryptAt(plain, cipher).status, FileStatus::Ok);
  Bytes withHeader = {'h', 'e', 'a', 'd'};
  const Bytes records = ReadFile(cipher);
  withHeader.insert(withHeader.end(), records.begin(), records.end());
  FILE* in = StreamOf(withHeader);
  // Read from the start, the four header bytes would count as an extra 4-byte word at the front of
  // the first record.
  ASSERT_EQ(std::fseek(in, 4, SEEK_SET), 0);
  FILE* out = std::tmpfile();
  EXPECT_EQ(EccDecryptStream(&keys.k, &keys.a, &keys.p, in, out).status, FileStatus::Ok);
  EXPECT_EQ(Contents(out), Message(90));
  std::fclose(in);
  std::fclose(out);
}

TEST_F(FileStreamsTest, PathsReportProgressToo) {
  const std::string plain = Scratch() + "/plain.bin";
  const std::string cipher = Scratch() + "/cipher.bin";
  // One byte over a chunk gives two calls, ChunkBytes and ChunkBytes + 1.
  WriteFile(plain, Message(ChunkReader::ChunkBytes + 1));
  std::vector<std::uint64_t> calls;
  ASSERT_EQ(EncryptAt(plain, cipher, [&](std::uint64_t bytes) { calls.push_back(bytes); }).status, FileStatus::Ok);
  ExpectProgress(calls, ChunkReader::ChunkBytes + 1);
  calls.clear();
  ASSERT_EQ(DecryptAt(cipher, Scratch() + "/back.bin", [&](std::uint64_t bytes) { calls.push_back(bytes); }).status,
            FileStatus::Ok);
  ExpectProgress(calls, ReadFile(cipher).size());
}

TEST_F(FileStreamsTest, FullOutputIsNotWrittenRatherThanNotCreated) {
  // On Linux /dev/full opens for writing, but a write that reaches it fails with ENOSPC.
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  const std::string plain = Scratch() + "/plain.bin";
  const std::string cipher = Scratch() + "/cipher.bin";
  WriteFile(plain, Message(100));
  ASSERT_EQ(EncryptAt(plain, cipher).status, FileStatus::Ok);

  // Both calls finish before the loop body runs, so the error has to be kept in the outcome; errno
  // may have changed by then.
  for (const FileOutcome& outcome : {EncryptAt(plain, "/dev/full"), DecryptAt(cipher, "/dev/full")}) {
    EXPECT_EQ(outcome.status, FileStatus::OutputNotWritten);
    EXPECT_EQ(outcome.error, ENOSPC);
    EXPECT_EQ(outcome.path, "/dev/full");
  }
  FILE* in = std::fopen(cipher.c_str(), "rb");
  FILE* full = std::fopen("/dev/full", "wb");
  // The 100 decrypted bytes can wait in the stdio buffer, where the error shows only at a flush.
  // That has to happen before the return, because the stream is closed after the checks.
  const FileOutcome streamed = EccDecryptStream(&keys.k, &keys.a, &keys.p, in, full);
  EXPECT_EQ(streamed.status, FileStatus::OutputNotWritten);
  EXPECT_EQ(streamed.error, ENOSPC);
  EXPECT_TRUE(streamed.path.empty());
  std::fclose(full);
  std::fclose(in);
}

TEST_F(FileStreamsTest, FailuresCarryTheirErrno) {
  const std::string empty = Scratch() + "/empty.bin";
  const std::string directory = Scratch() + "/directory";
  const std::string missing = Scratch() + "/missing/file.bin";
  const std::string out = Scratch() + "/out.bin";
  // An empty file is valid input in both directions, so it serves the rows where only the output
  // fails.
  WriteFile(empty, {});
  ASSERT_EQ(mkdir(directory.c_str(), 0700), 0);
  struct Case {
    const char* name;
    std::string in, out;
    FileStatus status;
    int error;
    std::string path;
  };
  // A directory gives EISDIR at different steps: as input it opens and the first read fails, as
  // output the open itself fails. The expected path names the side that failed.
  const Case cases[] = {
      {"inputMissing", missing, out, FileStatus::InputNotOpened, ENOENT, missing},
      {"inputIsADirectory", directory, out, FileStatus::InputNotOpened, EISDIR, directory},
      {"outputIsADirectory", empty, directory, FileStatus::OutputNotCreated, EISDIR, directory},
      {"outputFolderMissing", empty, missing, FileStatus::OutputNotCreated, ENOENT, missing},
      {"done", empty, out, FileStatus::Ok, 0, ""},
  };
  for (const Case& c : cases) {
    for (const FileOutcome& outcome : {EncryptAt(c.in, c.out), DecryptAt(c.in, c.out)}) {
      EXPECT_EQ(outcome.status, c.status) << c.name;
      EXPECT_EQ(outcome.error, c.error) << c.name;
      EXPECT_EQ(outcome.path, c.path) << c.name;
    }
  }
}

// A directory opens as a stream, and its first read fails: nothing is written.
TEST_F(FileStreamsTest, StreamThatCannotBeReadIsReported) {
  const std::string directory = Scratch() + "/directory";
  ASSERT_EQ(mkdir(directory.c_str(), 0700), 0);
  FILE* in = std::fopen(directory.c_str(), "rb");
  ASSERT_NE(in, nullptr);
  FILE* out = std::tmpfile();
  const FileOutcome encrypted = EccEncryptStream(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, in, out);
  // This call gets the stream on which a read has already failed, and has to report the same errno
  // again.
  const FileOutcome decrypted = EccDecryptStream(&keys.k, &keys.a, &keys.p, in, out);
  for (const FileOutcome& outcome : {encrypted, decrypted}) {
    EXPECT_EQ(outcome.status, FileStatus::InputNotOpened);
    EXPECT_EQ(outcome.error, EISDIR);
  }
  EXPECT_EQ(std::ftell(out), 0);
  std::fclose(out);
  std::fclose(in);
}

}  // namespace
