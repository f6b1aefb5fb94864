/*
 * Puts failing streams and files under the encryption and decryption functions and checks that the
 * outcome carries the right status, error number and path. Two tests pass streams that fail after
 * a given number of bytes; the last one works between named files and arms faults for a path. Both
 * directions run on the same message and its encrypted records, which are made beforehand without
 * a fault.
 */
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ChunkReader.h"
#include "engine/FileEncryption.h"
#include "tests/support/FaultHooks.h"
#include "tests/support/FaultyStreams.h"
#include "tests/support/FixedKeySet.h"
#include "tests/support/TempDriveC.h"

namespace {

using Bytes = std::vector<unsigned char>;

FILE* MemoryStream(const Bytes& bytes) {
  // fmemopen reads from the caller's buffer without copying it, so bytes must outlive the stream.
  // The cast only satisfies its signature: the stream is opened for reading.
  return fmemopen(const_cast<unsigned char*>(bytes.data()), bytes.size(), "rb");
}

class EngineFaults : public TempDriveC {
 protected:
  void TearDown() override {
    // Goes before the base class cleanup, which would otherwise work on files with faults still
    // armed.
    DisarmFaults();
    TempDriveC::TearDown();
  }

  const EccKeySet& keys = FixedKeySet();

  FileOutcome Encrypt(FILE* in, FILE* out) {
    return EccEncryptStream(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, in, out);
  }
  FileOutcome Decrypt(FILE* in, FILE* out) { return EccDecryptStream(&keys.k, &keys.a, &keys.p, in, out); }

  Bytes Encrypted(const Bytes& message) {
    FILE* in = MemoryStream(message);
    std::vector<unsigned char> taken;
    // With SIZE_MAX as its room this writer does not run full and serves only to collect the
    // output in taken.
    FILE* out = WriterFailingAfter(SIZE_MAX, ENOSPC, false, &taken);
    Encrypt(in, out);
    // Closed before taken is returned, because stdio may hold back the last bytes until then.
    std::fclose(out);
    std::fclose(in);
    return taken;
  }
};

// One and a half chunks, so reading it has to go on past the first chunk.
const Bytes Message(3 * ChunkReader::ChunkBytes / 2, 'm');

// Disk full at the start and within the output: a failed write, never Ok.
TEST_F(EngineFaults, DiskFullIsAFailedWrite) {
  const Bytes records = Encrypted(Message);
  // Room for 0 bytes fails from the start; 100 and 70000 let some output through before the disk
  // is full.
  for (std::size_t room : {std::size_t{0}, std::size_t{100}, std::size_t{70000}}) {
    FILE* plain = MemoryStream(Message);
    FILE* cipher = MemoryStream(records);
    FILE* full = WriterFailingAfter(room);
    FILE* full2 = WriterFailingAfter(room);
    // Encryption and decryption get a full disk each, since the first would use up the room of the
    // second.
    for (const FileOutcome& outcome : {Encrypt(plain, full), Decrypt(cipher, full2)}) {
      EXPECT_EQ(outcome.status, FileStatus::OutputNotWritten) << room;
      EXPECT_EQ(outcome.error, ENOSPC) << room;
    }
    for (FILE* file : {plain, cipher, full, full2}) std::fclose(file);
  }
}

// An input whose reads fail past its first chunk, as a bad disk does: the read
// error is reported, not taken for the end of the input.
TEST_F(EngineFaults, ReadErrorInTheMiddleIsReported) {
  const Bytes records = Encrypted(Message);
  // One chunk and 1000 bytes arrive before the error, so the first chunk is read whole and the
  // failure hits a later read.
  const std::size_t cut = ChunkReader::ChunkBytes + 1000;
  FILE* plain = ReaderFailingAfter(Bytes(Message.begin(), Message.begin() + cut));
  FILE* cipher = ReaderFailingAfter(Bytes(records.begin(), records.begin() + cut));
  FILE* out = std::tmpfile();
  for (const FileOutcome& outcome : {Encrypt(plain, out), Decrypt(cipher, out)}) {
    // A read that fails midway shares its status with an input that could not be opened; the error
    // number EIO tells what happened.
    EXPECT_EQ(outcome.status, FileStatus::InputNotOpened);
    EXPECT_EQ(outcome.error, EIO);
  }
  for (FILE* file : {plain, cipher, out}) std::fclose(file);
}

// Between paths: a close that fails is a failed write of the output; a read
// that fails names the input.
TEST_F(EngineFaults, FailedCloseAndReadOfNamedFiles) {
  const std::string plain = Scratch() + "/plain.bin";
  const std::string cipher = Scratch() + "/cipher.bin";
  const std::string back = Scratch() + "/back.bin";
  WriteFile(plain, Message);
  ASSERT_EQ(EccEncryptFileAt(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, plain, cipher).status,
            FileStatus::Ok);

  // Armed only after the encryption above has succeeded, so decryption has a complete input and
  // just the close of its output goes wrong.
  FailCloseOf(back);
  FileOutcome outcome = EccDecryptFileAt(&keys.k, &keys.a, &keys.p, cipher, back);
  EXPECT_EQ(outcome.status, FileStatus::OutputNotWritten);
  EXPECT_EQ(outcome.error, EIO);
  EXPECT_EQ(outcome.path, back);

  // The same command now fails on its other file, and the path in the outcome has to move from the
  // output to the input.
  FailReadOf(cipher, ChunkReader::ChunkBytes + 10);
  outcome = EccDecryptFileAt(&keys.k, &keys.a, &keys.p, cipher, back);
  EXPECT_EQ(outcome.status, FileStatus::InputNotOpened);
  EXPECT_EQ(outcome.error, EIO);
  EXPECT_EQ(outcome.path, cipher);
}

}  // namespace
