#include "engine/FileEncryption.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <initializer_list>
#include <new>

#include "base/OpenFiles.h"
#include "base/OwnerOnlyFile.h"
#include "engine/ChordBatch.h"
#include "engine/ChunkReader.h"
#include "engine/CurveArithmetic.h"
#include "engine/FileObserver.h"
#include "engine/IntCodecs.h"
#include "engine/KeyGeneration.h"
#include "engine/MessagePieces.h"
#include "engine/MpInt.h"
#include "engine/PointAddWorkspace.h"

namespace {

constexpr std::size_t GroupBytes = 2 * PieceBytes;

int LastError() { return errno != 0 ? errno : EIO; }

// The output of one stream. The first failed write is kept; nothing is
// written after it.
class StreamWriter {
 public:
  explicit StreamWriter(FILE* out) : m_out(out) {}

  void Write(const unsigned char* bytes, std::size_t count) {
    if (m_error == 0 && std::fwrite(bytes, 1, count, m_out) != count) m_error = LastError();
  }
  void Record(const mp_int* v) {
    if (m_error == 0 && WriteIntRecord(v, m_out) != 0) m_error = LastError();
  }
  bool Failed() const { return m_error != 0; }

  // Flushes the stream; the errno of the first failure, 0 when none.
  int Flush() {
    errno = 0;
    if (std::fflush(m_out) != 0 && m_error == 0) m_error = LastError();
    if (std::ferror(m_out) != 0 && m_error == 0) m_error = EIO;
    return m_error;
  }

 private:
  FILE* m_out;
  int m_error = 0;
};

FileOutcome StreamOutcome(const ChunkReader& reader, StreamWriter& writer, std::uint64_t groups,
                          std::uint64_t failedGroups) {
  const int written = writer.Flush();
  FileOutcome outcome{FileStatus::Ok, {}, 0, groups, failedGroups};
  if (reader.Error() != 0) {
    outcome.status = FileStatus::InputNotOpened;
    outcome.error = reader.Error();
  } else if (written != 0) {
    outcome.status = FileStatus::OutputNotWritten;
    outcome.error = written;
  }
  return outcome;
}

// The input and the output of one call. The output is created only when the
// input can be read, and is closed before the input.
class FilePair {
 public:
  FilePair(const std::string& inPath, const std::string& outPath) : m_inPath(inPath), m_outPath(outPath) {
    if (const int error = m_in.Open(inPath)) {
      m_opened = {FileStatus::InputNotOpened, inPath, error};
    } else if (const int created = m_out.Create(outPath)) {
      m_opened = {FileStatus::OutputNotCreated, outPath, created};
    }
  }

  const FileOutcome& Opened() const { return m_opened; }
  FILE* In() const { return m_in.Stream(); }
  FILE* Out() const { return m_out.Stream(); }

  // Closes the output and names the file of a failed stream; a failed close
  // is a failed write.
  FileOutcome Finish(FileOutcome outcome) {
    if (outcome.status != FileStatus::Ok) {
      m_out.Discard();
    } else if (const int error = m_out.Commit()) {
      outcome.status = FileStatus::OutputNotWritten;
      outcome.error = error;
    }
    if (outcome.status == FileStatus::InputNotOpened) outcome.path = m_inPath;
    if (outcome.status == FileStatus::OutputNotWritten) outcome.path = m_outPath;
    return outcome;
  }

 private:
  std::string m_inPath;
  std::string m_outPath;
  InputFile m_in;
  OutputFile m_out;
  FileOutcome m_opened;
};

// The message integers of one group of `length` bytes.
void GroupIntegers(const unsigned char* group, std::size_t length, mp_int* m1, mp_int* m2) {
  PieceToInt(m1, group, std::min(length, PieceBytes));
  if (length > PieceBytes) {
    PieceToInt(m2, group + PieceBytes, length - PieceBytes);
  } else {
    mp_zero(m2);
  }
}

// Each group's sum on its own, told to the observer.
std::uint64_t EncryptPerGroup(const mp_int* c1x, const mp_int* c1y, const mp_int* sx, const mp_int* sy, const mp_int* a,
                              const mp_int* p, ChunkReader& reader, StreamWriter& writer,
                              EncryptionObserver* observer) {
  MpInt m1, m2, c2x, c2y;
  PointAddWorkspace sum;
  std::uint64_t groups = 0;
  std::array<unsigned char, GroupBytes> group{};
  for (;;) {
    const std::size_t length = reader.Read(group.data(), GroupBytes);
    if (length == 0) break;
    ++groups;
    GroupIntegers(group.data(), length, m1.get(), m2.get());
    const bool added = sum.Add(m1.get(), m2.get(), sx, sy, c2x.get(), c2y.get(), a, p);
    for (const mp_int* record : std::initializer_list<const mp_int*>{c2x.get(), c2y.get(), c1x, c1y}) {
      writer.Record(record);
    }
    if (observer != nullptr) {
      observer->OnGroup({groups - 1, group.data(), length, m1.get(), m2.get(), added, added ? sum.Lambda() : nullptr,
                         c2x.get(), c2y.get()});
    }
    if (writer.Failed() || length < GroupBytes) break;
  }
  return groups;
}

// The same records, the sums of up to ChordBatch::Capacity groups sharing one
// inversion. A group whose sum is not a chord with an inverse takes PointAdd,
// which leaves C2 as the group before left it when the sum has no value.
std::uint64_t EncryptBatched(const mp_int* c1x, const mp_int* c1y, const mp_int* sx, const mp_int* sy, const mp_int* a,
                             const mp_int* p, ChunkReader& reader, StreamWriter& writer) {
  MpInt c2x, c2y;
  PointAddWorkspace single;
  ChordBatch batch;
  std::uint64_t groups = 0;
  std::array<unsigned char, GroupBytes> group{};
  bool ended = false;
  while (!ended) {
    while (!batch.Full()) {
      const std::size_t length = reader.Read(group.data(), GroupBytes);
      if (length == 0) {
        ended = true;
        break;
      }
      ChordBatch::Sum& next = batch.Next();
      GroupIntegers(group.data(), length, next.x1.get(), next.y1.get());
      if (mp_copy(sx, next.x2.get()) != MP_OKAY || mp_copy(sy, next.y2.get()) != MP_OKAY) throw std::bad_alloc();
      if (length < GroupBytes) {
        ended = true;
        break;
      }
    }
    batch.Solve(p);
    for (std::size_t i = 0; i < batch.Size(); ++i) {
      ChordBatch::Sum& sum = batch.At(i);
      ++groups;
      if (sum.chord) {
        mp_exch(sum.x3.get(), c2x.get());
        mp_exch(sum.y3.get(), c2y.get());
      } else {
        single.Add(sum.x1.get(), sum.y1.get(), sx, sy, c2x.get(), c2y.get(), a, p);
      }
      for (const mp_int* record : std::initializer_list<const mp_int*>{c2x.get(), c2y.get(), c1x, c1y}) {
        writer.Record(record);
      }
      if (writer.Failed()) return groups;
    }
    batch.Clear();
  }
  return groups;
}

// One r for the whole file, so C1 and the secret point S serve every group.
// An observer is told every group's slope, so an observed run sums group by
// group.
FileOutcome EncryptWith(const mp_int* r, const mp_int* Kx, const mp_int* Ky, const mp_int* Gx, const mp_int* Gy,
                        const mp_int* a, const mp_int* p, FILE* in, FILE* out, const FileProgress& progress,
                        EncryptionObserver* observer) {
  MpInt c1x, c1y, sx, sy;
  ScalarMultiply(c1x.get(), c1y.get(), Gx, Gy, r, a, p);
  ScalarMultiply(sx.get(), sy.get(), Kx, Ky, r, a, p);
  if (observer != nullptr) observer->OnSecret(r, c1x.get(), c1y.get(), sx.get(), sy.get());

  ChunkReader reader(in, progress);
  StreamWriter writer(out);
  const std::uint64_t groups =
      observer != nullptr ? EncryptPerGroup(c1x.get(), c1y.get(), sx.get(), sy.get(), a, p, reader, writer, observer)
                          : EncryptBatched(c1x.get(), c1y.get(), sx.get(), sy.get(), a, p, reader, writer);
  reader.ReportEnd();
  return StreamOutcome(reader, writer, groups, 0);
}

// k*C1 for the last C1 seen, negated to be taken off C2.
class SharedPoint {
 public:
  // Computes the point again only for another C1. False on a library error.
  bool For(const mp_int* c1x, const mp_int* c1y, const mp_int* k, const mp_int* a, const mp_int* p) {
    m_computed = false;
    if (m_valid && mp_cmp(c1x, m_c1x.get()) == MP_EQ && mp_cmp(c1y, m_c1y.get()) == MP_EQ) return true;
    m_valid = false;
    m_computed = true;
    ScalarMultiply(m_x.get(), m_y.get(), c1x, c1y, k, a, p);
    if (mp_neg(m_y.get(), m_y.get()) != MP_OKAY) return false;
    m_valid = mp_copy(c1x, m_c1x.get()) == MP_OKAY && mp_copy(c1y, m_c1y.get()) == MP_OKAY;
    return true;
  }
  const mp_int* X() const { return m_x.get(); }
  const mp_int* NegatedY() const { return m_y.get(); }
  // Whether the last For computed the point rather than kept it.
  bool Computed() const { return m_computed; }

 private:
  MpInt m_c1x, m_c1y, m_x, m_y;
  bool m_valid = false;
  bool m_computed = false;
};

}  // namespace

FileOutcome EccEncryptStream(const mp_int* Kx, const mp_int* Ky, const mp_int* Gx, const mp_int* Gy, const mp_int* a,
                             const mp_int* p, FILE* in, FILE* out, const FileProgress& progress,
                             EncryptionObserver* observer) {
  MpInt r;
  RandomPrime(r.get(), 100);
  return EncryptWith(r.get(), Kx, Ky, Gx, Gy, a, p, in, out, progress, observer);
}

namespace {

// The groups that decryption has read and not yet written; their sums are
// made together when the batch is full or the records end.
class DecryptionBatch {
 public:
  DecryptionBatch(const mp_int* a, const mp_int* p, StreamWriter& writer, std::uint64_t& groups,
                  std::uint64_t& failedGroups)
      : m_a(a), m_p(p), m_writer(writer), m_groups(groups), m_failedGroups(failedGroups) {}

  // Takes the group's records and T; false once a write has failed.
  bool Add(const mp_int* c2x, const mp_int* c2y, const mp_int* tx, const mp_int* negatedTy) {
    ChordBatch::Sum& sum = m_batch.Next();
    if (mp_copy(c2x, sum.x1.get()) != MP_OKAY || mp_copy(c2y, sum.y1.get()) != MP_OKAY ||
        mp_copy(tx, sum.x2.get()) != MP_OKAY || mp_copy(negatedTy, sum.y2.get()) != MP_OKAY) {
      throw std::bad_alloc();
    }
    return !m_batch.Full() || Flush();
  }

  // Writes every group read; false when a write failed.
  bool Flush() {
    m_batch.Solve(m_p);
    for (std::size_t i = 0; i < m_batch.Size(); ++i) {
      ChordBatch::Sum& sum = m_batch.At(i);
      ++m_groups;
      mp_int* m1 = sum.x3.get();
      mp_int* m2 = sum.y3.get();
      if (!sum.chord) {
        mp_zero(m1);
        mp_zero(m2);
        m_single.Add(sum.x1.get(), sum.y1.get(), sum.x2.get(), sum.y2.get(), m1, m2, m_a, m_p);
      }
      if (!(CarriesMarkedPiece(m1) && (mp_iszero(m2) || CarriesMarkedPiece(m2)))) ++m_failedGroups;
      for (const mp_int* m : {m1, m2}) {
        m_writer.Write(m_bytes.data(), static_cast<std::size_t>(IntToBytes(m, m_bytes.data(), RecordBufferSize)));
      }
      if (m_writer.Failed()) break;
    }
    m_batch.Clear();
    return !m_writer.Failed();
  }

 private:
  const mp_int* m_a;
  const mp_int* m_p;
  StreamWriter& m_writer;
  std::uint64_t& m_groups;
  std::uint64_t& m_failedGroups;
  ChordBatch m_batch;
  PointAddWorkspace m_single;
  std::array<unsigned char, RecordBufferSize> m_bytes{};
};

}  // namespace

// The loop ends at the first group whose C2x record is empty: after the last
// group, the end of the input. Without an observer, the sums of many groups
// share one inversion; the bytes are the same.
FileOutcome EccDecryptStream(const mp_int* k, const mp_int* a, const mp_int* p, FILE* in, FILE* out,
                             const FileProgress& progress, DecryptionObserver* observer) {
  ChunkReader reader(in, progress);
  StreamWriter writer(out);
  std::uint64_t consumed = 0;
  const auto next = [&reader, &consumed] {
    const int c = reader.Next();
    if (c != EOF) ++consumed;
    return c;
  };
  MpInt c2x, c2y, c1x, c1y, m1, m2;
  SharedPoint shared;
  PointAddWorkspace sum;
  std::array<unsigned char, RecordBufferSize> bytes{};
  std::uint64_t groups = 0;
  std::uint64_t failedGroups = 0;
  std::optional<std::uint64_t> unendedAt;
  std::optional<DecryptionBatch> batch;
  if (observer == nullptr) batch.emplace(a, p, writer, groups, failedGroups);
  while (!reader.Ended()) {
    int c2xLength = 0;
    for (mp_int* record : {c2x.get(), c2y.get(), c1x.get(), c1y.get()}) {
      const std::uint64_t start = consumed;
      const int length = ReadIntRecordLengthFrom(next, record);
      if (length == RecordUnended) {
        unendedAt = start;
        break;
      }
      if (record == c2x.get()) c2xLength = length;
    }
    if (unendedAt || c2xLength == 0) break;
    if (!shared.For(c1x.get(), c1y.get(), k, a, p)) {
      if (batch && !batch->Flush()) break;
      ++groups;
      ++failedGroups;
      break;
    }
    if (batch) {
      if (!batch->Add(c2x.get(), c2y.get(), shared.X(), shared.NegatedY())) break;
      continue;
    }
    ++groups;
    // A sum without a value (no inverse modulo p) leaves nothing to write.
    mp_zero(m1.get());
    mp_zero(m2.get());
    const bool added = sum.Add(c2x.get(), c2y.get(), shared.X(), shared.NegatedY(), m1.get(), m2.get(), a, p);
    const bool carries = CarriesMarkedPiece(m1.get()) && (mp_iszero(m2.get()) || CarriesMarkedPiece(m2.get()));
    if (!carries) ++failedGroups;
    for (const mp_int* m : {m1.get(), m2.get()}) {
      writer.Write(bytes.data(), static_cast<std::size_t>(IntToBytes(m, bytes.data(), RecordBufferSize)));
    }
    observer->OnGroup({groups - 1, c2x.get(), c2y.get(), c1x.get(), c1y.get(), shared.X(), shared.NegatedY(),
                       shared.Computed(), added, added ? sum.Lambda() : nullptr, m1.get(), m2.get(), carries});
    if (writer.Failed()) break;
  }
  if (batch && !writer.Failed()) batch->Flush();
  // Reading stops at a failed write: a record read ahead of it does not count.
  if (writer.Failed()) unendedAt.reset();
  reader.ReportEnd();
  FileOutcome outcome = StreamOutcome(reader, writer, groups, failedGroups);
  outcome.unendedRecordAt = unendedAt;
  return outcome;
}

FileOutcome EccEncryptFileAt(const mp_int* Kx, const mp_int* Ky, const mp_int* Gx, const mp_int* Gy, const mp_int* a,
                             const mp_int* p, const std::string& inPath, const std::string& outPath,
                             const FileProgress& progress) {
  MpInt r;
  RandomPrime(r.get(), 100);  // drawn before any file is opened
  FilePair files(inPath, outPath);
  if (files.Opened().status != FileStatus::Ok) return files.Opened();
  return files.Finish(EncryptWith(r.get(), Kx, Ky, Gx, Gy, a, p, files.In(), files.Out(), progress, nullptr));
}

FileOutcome EccDecryptFileAt(const mp_int* k, const mp_int* a, const mp_int* p, const std::string& inPath,
                             const std::string& outPath, const FileProgress& progress) {
  FilePair files(inPath, outPath);
  if (files.Opened().status != FileStatus::Ok) return files.Opened();
  return files.Finish(EccDecryptStream(k, a, p, files.In(), files.Out(), progress));
}
