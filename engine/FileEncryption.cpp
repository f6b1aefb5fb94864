#include "engine/FileEncryption.h"

#include <array>
#include <cstdio>

#include "base/DriveC.h"
#include "base/OwnerOnlyFile.h"
#include "engine/CurveArithmetic.h"
#include "engine/IntCodecs.h"
#include "engine/KeyGeneration.h"
#include "engine/MpInt.h"

namespace {

constexpr std::size_t HalfBytes = 20;
constexpr std::size_t GroupBytes = 2 * HalfBytes;

// The working integers of one call, released when it returns.
struct Integers {
  MpInt r, c1x, c1y, sx, sy, m1, m2, c2x, c2y;
};

// The input and the output of one call. The input is opened first, and the
// output is created only when the input can be read: a directory opens but
// its first read fails. The output is closed before the input.
class FilePair {
 public:
  FilePair(const std::string& inPath, const std::string& outPath) : m_outPath(outPath) {
    m_in = std::fopen(inPath.c_str(), "rb");
    if (m_in == nullptr || !Readable(m_in)) {
      m_opened = {FileStatus::InputNotOpened, inPath};
      return;
    }
    m_out = OpenOwnerOnlyForWriting(outPath);
    if (m_out == nullptr) m_opened = {FileStatus::OutputNotCreated, outPath};
  }
  ~FilePair() {
    if (m_out != nullptr) std::fclose(m_out);
    if (m_in != nullptr) std::fclose(m_in);
  }
  FilePair(const FilePair&) = delete;
  FilePair& operator=(const FilePair&) = delete;

  const FileOutcome& Opened() const { return m_opened; }
  FILE* In() const { return m_in; }
  FILE* Out() const { return m_out; }

  // Closes the output; a failed write or close is reported.
  FileOutcome Finish() {
    const bool written = std::ferror(m_out) == 0;
    const bool closed = std::fclose(m_out) == 0;
    m_out = nullptr;
    if (written && closed) return {FileStatus::Ok, {}};
    return {FileStatus::OutputNotCreated, m_outPath};
  }

 private:
  static bool Readable(FILE* file) {
    const int first = std::fgetc(file);
    if (std::ferror(file) != 0) return false;
    if (first != EOF) std::ungetc(first, file);
    return true;
  }

  std::string m_outPath;
  FILE* m_in = nullptr;
  FILE* m_out = nullptr;
  FileOutcome m_opened{FileStatus::Ok, {}};
};

// A piece of the message with the marker after it.
void PieceToInt(mp_int* target, const unsigned char* piece, std::size_t length) {
  std::array<unsigned char, HalfBytes + 1> buffer{};
  for (std::size_t i = 0; i < length; ++i) buffer[i] = piece[i];
  buffer[length] = RecordMarker;
  BytesToInt(target, buffer.data(), static_cast<int>(length + 1));
}

void WriteIntBytes(const mp_int* v, FILE* out) {
  std::array<unsigned char, RecordBufferSize> buffer{};
  const int count = IntToBytes(v, buffer.data(), RecordBufferSize);
  std::fwrite(buffer.data(), 1, static_cast<std::size_t>(count), out);
}

// The record file decryption reads, without the drive.
std::string DecryptionSource(const std::string& suffix) { return suffix == "1" ? "jiami1des.dat" : "jiamides.dat"; }

}  // namespace

FileOutcome EccEncryptFileAt(const mp_int* Kx, const mp_int* Ky, const mp_int* Gx, const mp_int* Gy, const mp_int* a,
                             const mp_int* p, const std::string& inPath, const std::string& outPath) {
  Integers v;
  RandomPrime(v.r.get(), 100);

  FilePair files(inPath, outPath);
  if (files.Opened().status != FileStatus::Ok) return files.Opened();
  FILE* in = files.In();
  FILE* out = files.Out();

  // One r for the whole file, so C1 and the secret point S serve every group.
  ScalarMultiply(v.c1x.get(), v.c1y.get(), Gx, Gy, v.r.get(), a, p);
  ScalarMultiply(v.sx.get(), v.sy.get(), Kx, Ky, v.r.get(), a, p);

  std::array<unsigned char, GroupBytes> group{};
  for (;;) {
    const std::size_t length = std::fread(group.data(), 1, GroupBytes, in);
    if (length == 0) break;
    const std::size_t first = length < HalfBytes ? length : HalfBytes;
    PieceToInt(v.m1.get(), group.data(), first);
    if (length > HalfBytes) {
      PieceToInt(v.m2.get(), group.data() + HalfBytes, length - HalfBytes);
    } else {
      mp_zero(v.m2.get());
    }
    PointAddFinite(v.m1.get(), v.m2.get(), v.sx.get(), v.sy.get(), v.c2x.get(), v.c2y.get(), a, p);
    for (const mp_int* record : {v.c2x.get(), v.c2y.get(), v.c1x.get(), v.c1y.get()}) {
      WriteIntRecord(record, out);
    }
    if (length < GroupBytes) break;
  }
  return files.Finish();
}

FileOutcome EccDecryptFileAt(const mp_int* k, const mp_int* a, const mp_int* p, const std::string& inPath,
                             const std::string& outPath) {
  FilePair files(inPath, outPath);
  if (files.Opened().status != FileStatus::Ok) return files.Opened();
  FILE* in = files.In();
  FILE* out = files.Out();

  Integers v;
  while (std::feof(in) == 0) {
    const int c2xLength = ReadIntRecordLength(in, v.c2x.get());
    ReadIntRecord(in, v.c2y.get());
    ReadIntRecord(in, v.c1x.get());
    ReadIntRecord(in, v.c1y.get());
    if (c2xLength == 0) break;
    ScalarMultiply(v.sx.get(), v.sy.get(), v.c1x.get(), v.c1y.get(), k, a, p);
    if (mp_neg(v.sy.get(), v.sy.get()) != MP_OKAY) break;
    // A sum without a value (no inverse modulo p) leaves nothing to write.
    mp_zero(v.m1.get());
    mp_zero(v.m2.get());
    PointAddFinite(v.c2x.get(), v.c2y.get(), v.sx.get(), v.sy.get(), v.m1.get(), v.m2.get(), a, p);
    WriteIntBytes(v.m1.get(), out);
    WriteIntBytes(v.m2.get(), out);
  }
  return files.Finish();
}

std::string EncryptedKeyFileName(const std::string& suffix) { return "C:\\jiami" + suffix + "des.dat"; }

std::string DecryptionSourceName(const std::string& suffix) { return "C:\\" + DecryptionSource(suffix); }

std::string DecryptedKeyFileName(const std::string& suffix) { return "C:\\jiemi" + suffix + DecryptionSource(suffix); }

FileOutcome EccEncryptFile(const mp_int* Kx, const mp_int* Ky, const mp_int* Gx, const mp_int* Gy, const mp_int* a,
                           const mp_int* p, std::string suffix) {
  return EccEncryptFileAt(Kx, Ky, Gx, Gy, a, p, DriveCPath(DesKeyFileName), DriveCPath(EncryptedKeyFileName(suffix)));
}

FileOutcome EccDecryptFile(const mp_int* k, const mp_int* a, const mp_int* p, std::string suffix) {
  return EccDecryptFileAt(k, a, p, DriveCPath(DecryptionSourceName(suffix)), DriveCPath(DecryptedKeyFileName(suffix)));
}
