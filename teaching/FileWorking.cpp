/*
 * Runs the engine's stream encryption or decryption with a recorder attached as its observer, and
 * keeps what each group reports as decimal text and copied bytes. The engine writes to a
 * MemoryOutput that the recorder also holds, so on each group the recorder takes the bytes added
 * since the group before. That ties bytes to groups only while the engine reports a group after
 * writing it. Reports of where a multiplication met the point at infinity come from running that
 * multiplication again here.
 */
#include "teaching/FileWorking.h"

#include <array>
#include <cstdlib>
#include <random>

#include "engine/FileObserver.h"
#include "engine/IntCodecs.h"
#include "engine/KeySetChecks.h"
#include "engine/MessagePieces.h"
#include "engine/MpInt.h"
#include "teaching/MemoryOutput.h"

namespace {

// The records of one group as written: each ends at a marker at a multiple of 4.
std::vector<Bytes> SplitRecords(const Bytes& bytes) {
  std::vector<Bytes> records;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The offset counts from the record's own start, so a marker value at another offset is data.
    // After a record of 21 bytes the next starts at 21 and is tested at 21, 25, 29 and so on. A
    // marker at offset 0 makes a record of one byte.
    if ((i - start) % 4 == 0 && bytes[i] == RecordMarker) {
      records.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                           bytes.begin() + static_cast<std::ptrdiff_t>(i + 1));
      start = i + 1;
    }
  }
  // Bytes after the last marker become a last record without one, so the records joined together
  // give the input back.
  if (start < bytes.size()) records.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
  return records;
}

// A message integer's bytes up to its marker, least significant first, as
// the codec reads them back: the piece and ff; empty for zero.
Bytes MarkedBytes(const mp_int* v) {
  if (mp_iszero(v)) return {};
  std::array<unsigned char, RecordBufferSize> bytes{};
  const int count = IntToBytes(v, bytes.data(), RecordBufferSize);
  return {bytes.data(), bytes.data() + count + 1};
}

std::string Lambda(bool hadValue, const mp_int* lambda) { return hadValue ? Decimal(lambda) : std::string(); }

// Where the program's k*(x, y) first meets the point at infinity.
MultiplyReport InfinityOf(const mp_int* k, const mp_int* x, const mp_int* y, const EccKeySet& keys) {
  // The product itself is dropped; the caller wants the report alone.
  MpInt rx, ry;
  return ScalarMultiplyReporting(rx.get(), ry.get(), x, y, k, &keys.a, &keys.p);
}

FieldWorking FieldOf(const EccKeySet& keys) {
  const int bits = mp_count_bits(&keys.p);
  return {bits, bits < MinPrimeBits};
}

// Copies the engine's integers into text during the callbacks and holds references to the key set,
// the working and the output, which must outlive it.
class EncryptRecorder : public EncryptionObserver {
 public:
  EncryptRecorder(const EccKeySet& keys, EncryptionWorking& working, MemoryOutput& out)
      : m_keys(keys), m_working(working), m_out(out) {}

  void OnSecret(const mp_int* r, const mp_int* c1x, const mp_int* c1y, const mp_int* sx, const mp_int* sy) override {
    // C1 and S come from the engine's own run; r*G and r*K are multiplied once more for their
    // reports, with the same r.
    m_working.secret = FileSecret{Decimal(r), PointOf(c1x, c1y), InfinityOf(r, &m_keys.Gx, &m_keys.Gy, m_keys),
                                  PointOf(sx, sy), InfinityOf(r, &m_keys.Kx, &m_keys.Ky, m_keys)};
  }

  void OnGroup(const EncryptedGroup& g) override {
    // A group of 33 bytes splits into 20 and 13; one of 12 bytes goes whole into the first piece
    // and leaves the second empty.
    const std::size_t first = g.length < PieceBytes ? g.length : PieceBytes;
    EncryptionGroupWorking group;
    // The engine counts groups from 0, the working from 1.
    group.index = g.index + 1;
    group.bytes.assign(g.bytes, g.bytes + g.length);
    group.piece1.assign(g.bytes, g.bytes + first);
    group.piece2.assign(g.bytes + first, g.bytes + g.length);
    group.m1Bytes = MarkedBytes(g.m1);
    group.m2Bytes = MarkedBytes(g.m2);
    group.m1 = Decimal(g.m1);
    group.m2 = Decimal(g.m2);
    group.hasValue = g.hadValue;
    group.lambda = Lambda(g.hadValue, g.lambda);
    group.c2 = PointOf(g.c2x, g.c2y);
    // TakeNew moves its mark forward, so it may be called only once per group; a second call would
    // come back empty.
    group.records = SplitRecords(m_out.TakeNew());
    m_working.groups.push_back(group);
  }

 private:
  const EccKeySet& m_keys;
  EncryptionWorking& m_working;
  MemoryOutput& m_out;
};

// Groups must arrive in order, because the report on k*C1 is carried in the recorder from one
// group to the next.
class DecryptRecorder : public DecryptionObserver {
 public:
  DecryptRecorder(const EccKeySet& keys, DecryptionWorking& working, MemoryOutput& out)
      : m_keys(keys), m_working(working), m_out(out) {}

  void OnGroup(const DecryptedGroup& g) override {
    MpInt ty;
    // The engine hands over the y it added, which is T's with the sign turned; turning it again
    // gives T's own y, or 0 if that fails.
    if (mp_neg(g.negatedTy, ty.get()) != MP_OKAY) mp_zero(ty.get());
    DecryptionGroupWorking group;
    group.index = g.index + 1;
    group.c2 = PointOf(g.c2x, g.c2y);
    group.c1 = PointOf(g.c1x, g.c1y);
    group.t = PointOf(g.tx, ty.get());
    group.tComputed = g.sharedComputed;
    // The long multiplication is repeated only when the engine computed T anew. A group that
    // reuses T takes the report kept from the group that made it.
    if (g.sharedComputed) {
      m_tInfinity = InfinityOf(&m_keys.k, g.c1x, g.c1y, m_keys);
    }
    group.tInfinity = m_tInfinity;
    group.hasValue = g.hadValue;
    group.lambda = Lambda(g.hadValue, g.lambda);
    group.m1 = Decimal(g.m1);
    group.m2 = Decimal(g.m2);
    group.carriesPieces = g.carriesPieces;
    group.bytes = m_out.TakeNew();
    m_working.groups.push_back(group);
  }

 private:
  const EccKeySet& m_keys;
  DecryptionWorking& m_working;
  MemoryOutput& m_out;
  MultiplyReport m_tInfinity;
};

}  // namespace

EncryptionWorking WorkFileEncryption(const EccKeySet& keys, FILE* in, std::optional<unsigned> seed) {
  EncryptionWorking working;
  working.seedDrawn = !seed;
  working.seed = seed ? *seed : std::random_device{}();
  // Seeds the process-wide rand(), so this must come before the stream runs and nothing else may
  // draw in between if a given seed is to repeat the same working.
  std::srand(working.seed);
  working.field = FieldOf(keys);
  MemoryOutput out;
  EncryptRecorder recorder(keys, working, out);
  working.outcome =
      EccEncryptStream(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, in, out.Stream(), {}, &recorder);
  // All reads from the start whatever TakeNew has taken, so this also holds bytes written after
  // the last group was reported.
  working.output = out.All();
  return working;
}

DecryptionWorking WorkFileDecryption(const EccKeySet& keys, FILE* in) {
  DecryptionWorking working;
  working.field = FieldOf(keys);
  MemoryOutput out;
  DecryptRecorder recorder(keys, working, out);
  working.outcome = EccDecryptStream(&keys.k, &keys.a, &keys.p, in, out.Stream(), {}, &recorder);
  working.output = out.All();
  return working;
}
