// File encryption and decryption with the sums of many groups sharing one
// inversion, byte for byte against the path that sums group by group (the one
// an observer sees), for group boundaries, large files, damaged files and
// curves over small primes where sums without a value are common.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CurveArithmetic.h"
#include "engine/FileEncryption.h"
#include "engine/FileObserver.h"
#include "tests/support/FixedKeySet.h"
#include "tests/support/MpValue.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Its callbacks discard what they get: passing an observer at all is what selects the path that
// sums group by group.
class IgnoreEncryption : public EncryptionObserver {
 public:
  void OnSecret(const mp_int*, const mp_int*, const mp_int*, const mp_int*, const mp_int*) override {}
  void OnGroup(const EncryptedGroup&) override {}
};

class IgnoreDecryption : public DecryptionObserver {
 public:
  void OnGroup(const DecryptedGroup&) override {}
};

struct StreamRun {
  Bytes bytes;
  FileOutcome outcome;
};

// Rewound after writing so that the operation reads from the first byte; the caller closes the
// stream, which also removes the temporary file.
FILE* StreamOf(const Bytes& bytes) {
  FILE* file = std::tmpfile();
  if (file != nullptr && !bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
  if (file != nullptr) std::rewind(file);
  return file;
}

// Takes the current position as the length, so the stream must still stand at the end of what was
// written. A short read gives empty bytes.
Bytes ContentOf(FILE* file) {
  Bytes bytes(static_cast<std::size_t>(std::ftell(file)));
  std::rewind(file);
  if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) bytes.clear();
  return bytes;
}

// Owns both streams: the operation may read and write them but must not close them, and must leave
// the output at its end for ContentOf.
template <class Operation>
StreamRun Through(const Bytes& input, Operation&& operation) {
  FILE* in = StreamOf(input);
  FILE* out = std::tmpfile();
  EXPECT_NE(in, nullptr);
  EXPECT_NE(out, nullptr);
  StreamRun run;
  run.outcome = operation(in, out);
  run.bytes = ContentOf(out);
  std::fclose(in);
  std::fclose(out);
  return run;
}

// A key set as the file operations read it: K = k*G on the curve through G.
struct Keys {
  MpValue p, a, gx, gy, k, kx, ky;
};

Keys KeysFrom(const EccKeySet& set) {
  return {Copy(&set.p), Copy(&set.a), Copy(&set.Gx), Copy(&set.Gy), Copy(&set.k), Copy(&set.Kx), Copy(&set.Ky)};
}

// The curve is the one through (3, 7) with a = 5: 49 - 27 - 15 = 7 is its constant, taken modulo
// p. K has to be computed for each p, because the stored one belongs to the large prime.
Keys SmallKeys(const char* p) {
  Keys keys{MpValue(p), MpValue(5u), MpValue(3u), MpValue(7u), Copy(&FixedKeySet().k), {}, {}};
  ScalarMultiply(keys.kx.get(), keys.ky.get(), keys.gx.get(), keys.gy.get(), keys.k.get(), keys.a.get(), keys.p.get());
  return keys;
}

StreamRun Encrypt(const Keys& keys, const Bytes& message, bool perGroup) {
  IgnoreEncryption observer;
  // Reset on each call, since a second run that went on in the same random sequence would get
  // another C1 and differ in its bytes for no fault of the sums.
  std::srand(7);  // the same r both ways
  return Through(message, [&](FILE* in, FILE* out) {
    return EccEncryptStream(keys.kx.get(), keys.ky.get(), keys.gx.get(), keys.gy.get(), keys.a.get(), keys.p.get(), in,
                            out, {}, perGroup ? &observer : nullptr);
  });
}

// k comes apart from the keys so that a wrong one can be tried on the same curve.
StreamRun Decrypt(const Keys& keys, const MpValue& k, const Bytes& records, bool perGroup) {
  IgnoreDecryption observer;
  return Through(records, [&](FILE* in, FILE* out) {
    return EccDecryptStream(k.get(), keys.a.get(), keys.p.get(), in, out, {}, perGroup ? &observer : nullptr);
  });
}

void ExpectSameRuns(const StreamRun& batched, const StreamRun& perGroup, const std::string& label) {
  EXPECT_EQ(batched.bytes, perGroup.bytes) << label;
  EXPECT_EQ(batched.outcome.status, perGroup.outcome.status) << label;
  EXPECT_EQ(batched.outcome.groups, perGroup.outcome.groups) << label;
  EXPECT_EQ(batched.outcome.failedGroups, perGroup.outcome.failedGroups) << label;
  EXPECT_EQ(batched.outcome.unendedRecordAt, perGroup.outcome.unendedRecordAt) << label;
}

// i * 131 % 251 stays within 0 to 250, so 0xFF appears just where it is placed: at the last byte
// of each 20 and at each multiple of 13. The bytes start 0xFF, 131, 11.
Bytes Message(std::size_t length) {
  Bytes message(length);
  for (std::size_t i = 0; i < length; ++i) {
    message[i] = i % 20 == 19 || i % 13 == 0 ? 0xFF : static_cast<unsigned char>(i * 131 % 251);
  }
  return message;
}

// Encrypts both ways and decrypts the result both ways; returns the records.
Bytes ExpectSameBothWays(const Keys& keys, const Bytes& message, const std::string& label) {
  const StreamRun batched = Encrypt(keys, message, false);
  ExpectSameRuns(batched, Encrypt(keys, message, true), "encrypting " + label);
  ExpectSameRuns(Decrypt(keys, keys.k, batched.bytes, false), Decrypt(keys, keys.k, batched.bytes, true),
                 "decrypting " + label);
  return batched.bytes;
}

TEST(BatchedFiles, EveryLengthGivesTheSameBytesAsGroupByGroup) {
  const Keys keys = KeysFrom(FixedKeySet());
  // A group takes 40 message bytes in two halves of 20, so the small lengths lie on and beside
  // those edges. 20480 bytes fill 512 groups and 20481 start one more.
  for (std::size_t length : {0, 1, 19, 20, 21, 39, 40, 41, 4096, 20480, 20481, 400000, 4000000}) {
    const Bytes message = Message(length);
    const Bytes records = ExpectSameBothWays(keys, message, std::to_string(length) + " bytes");
    // Both paths could agree on wrong bytes, so the result is also held against the message
    // itself.
    EXPECT_EQ(Decrypt(keys, keys.k, records, false).bytes, message) << length << " bytes";
  }
}

// Over small primes message integers exceed p, and sums meet the point at
// infinity or a zero x difference: those groups take PointAdd, C2 keeping what
// the group before left.
TEST(BatchedFiles, SmallPrimesGiveTheSameBytesAsGroupByGroup) {
  // The last is 2^61 - 1. Integers of 20 bytes can exceed each of these primes and are then known
  // only modulo p, so the paths are compared with each other and not with the message.
  for (const char* p : {"23", "97", "65537", "2305843009213693951"}) {
    ExpectSameBothWays(SmallKeys(p), Message(30000), std::string("p = ") + p);
  }
}

TEST(BatchedFiles, DamagedFilesGiveTheSameBytesAsGroupByGroup) {
  const Keys keys = KeysFrom(FixedKeySet());
  const Bytes good = Encrypt(keys, Message(30000), false).bytes;
  // Another seed gives another r, so the joined file changes its C1 halfway.
  std::srand(8);
  const StreamRun other = Through(Message(30000), [&](FILE* in, FILE* out) {
    return EccEncryptStream(keys.kx.get(), keys.ky.get(), keys.gx.get(), keys.gy.get(), keys.a.get(), keys.p.get(), in,
                            out);
  });
  struct Case {
    std::string name;
    Bytes records;
  };
  std::vector<Case> cases;
  Bytes joined = good;
  joined.insert(joined.end(), other.bytes.begin(), other.bytes.end());
  cases.push_back({"joinedWithTwoC1", joined});
  for (std::size_t cut : {std::size_t{1}, std::size_t{50}, good.size() / 2, good.size() - 3}) {
    cases.push_back({"truncatedAt" + std::to_string(cut), Bytes(good.begin(), good.begin() + cut)});
  }
  for (std::size_t at : {std::size_t{2}, std::size_t{40}, std::size_t{77}, good.size() / 3, good.size() - 2}) {
    Bytes flipped = good;
    // XOR with a nonzero value is sure to change the byte.
    flipped[at] ^= 0x5A;
    cases.push_back({"flippedAt" + std::to_string(at), flipped});
  }
  Bytes unended = good;
  // Rounds the half down to a multiple of 4: a file of 1002 bytes is cut at 500, not 501. The
  // 8,000,000 bytes added next hold no 0xFF.
  unended.resize(good.size() / 2 - good.size() / 2 % 4);
  unended.insert(unended.end(), 4 * 2'000'000, 0x01);
  cases.push_back({"unendedRecord", unended});
  for (const Case& c : cases) {
    ExpectSameRuns(Decrypt(keys, keys.k, c.records, false), Decrypt(keys, keys.k, c.records, true), c.name);
  }
  const MpValue wrongK = keys.k + MpValue(1u);
  ExpectSameRuns(Decrypt(keys, wrongK, good, false), Decrypt(keys, wrongK, good, true), "wrongKeySet");
  // Makes sure that the comparison above did meet groups without a sum; otherwise it could pass
  // without touching that case.
  EXPECT_GT(Decrypt(keys, wrongK, good, false).outcome.failedGroups, 0u);
}

}  // namespace
