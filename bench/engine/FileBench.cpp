// Encryption and decryption of files of 400 KB, 4 MB and 32 MB, file I/O
// included, beside the fixed cost of a file of one group (the key
// multiplications); and the same with each group's sum made on its own, as an
// observed run makes it (the reference for the batched sums). The counters
// give that fixed cost, the cost per byte past it, and the peak resident
// memory of the process so far: streamed files leave it flat.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/EccKeySet.h"
#include "engine/FileEncryption.h"
#include "engine/FileObserver.h"
#include "tests/support/FixedKeySet.h"

namespace {

// Bytes in the message used to measure the fixed cost. RunFileBenchmark also leaves out the
// per-byte counter at this size, because nothing would remain after subtracting the fixed cost.
constexpr std::size_t OneGroup = 8;

// A temporary directory holding a message of the given length, written in
// chunks, and its encryption; removed with the object.
class BenchFiles {
 public:
  // The steps are joined with &&, so the first failure stops the rest and Ready() stays false.
  // Both messages must be written before they are encrypted, since the encryptions read them back
  // from disk.
  explicit BenchFiles(std::size_t bytes) {
    m_root = (std::filesystem::temp_directory_path() / "velantrix-file-bench-XXXXXX").string();
    if (mkdtemp(m_root.data()) == nullptr) {
      // An empty m_root tells the destructor that there is no directory to remove; otherwise it
      // would go on to delete the unexpanded template path.
      m_root.clear();
      return;
    }
    m_ready = WriteMessage(Plain(), bytes) && WriteMessage(OneGroupPlain(), OneGroup) && Encrypted(Plain(), Cipher()) &&
              Encrypted(OneGroupPlain(), OneGroupCipher());
  }
  ~BenchFiles() {
    std::error_code ignored;
    if (!m_root.empty()) std::filesystem::remove_all(m_root, ignored);
  }
  BenchFiles(const BenchFiles&) = delete;
  BenchFiles& operator=(const BenchFiles&) = delete;

  bool Ready() const { return m_ready; }
  std::string Path(const std::string& name) const { return m_root + "/" + name; }
  std::string Plain() const { return Path("plain.bin"); }
  std::string Cipher() const { return Path("cipher.enc"); }
  std::string Out() const { return Path("out.bin"); }
  std::string OneGroupPlain() const { return Path("one-group.bin"); }
  std::string OneGroupCipher() const { return Path("one-group.enc"); }

  // Encrypt, Decrypt and their per-group forms share one signature and keep no state in the
  // object, so RunFileBenchmark can hold whichever it needs in a FileOperation.
  static FileOutcome Encrypt(const std::string& in, const std::string& out) {
    const EccKeySet& keys = FixedKeySet();
    return EccEncryptFileAt(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, in, out);
  }
  static FileOutcome Decrypt(const std::string& in, const std::string& out) {
    const EccKeySet& keys = FixedKeySet();
    return EccDecryptFileAt(&keys.k, &keys.a, &keys.p, in, out);
  }

  // Group by group: an observer is told every group's slope.
  static FileOutcome EncryptPerGroup(const std::string& in, const std::string& out) {
    // The callbacks do nothing, so what is measured beyond the plain run is the group-by-group
    // path and the calls themselves, not any handling of the values.
    class Ignore : public EncryptionObserver {
      void OnSecret(const mp_int*, const mp_int*, const mp_int*, const mp_int*, const mp_int*) override {}
      void OnGroup(const EncryptedGroup&) override {}
    } observer;
    const EccKeySet& keys = FixedKeySet();
    return Streams(in, out, [&](FILE* input, FILE* output) {
      return EccEncryptStream(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, input, output, {}, &observer);
    });
  }
  static FileOutcome DecryptPerGroup(const std::string& in, const std::string& out) {
    class Ignore : public DecryptionObserver {
      void OnGroup(const DecryptedGroup&) override {}
    } observer;
    const EccKeySet& keys = FixedKeySet();
    return Streams(in, out, [&](FILE* input, FILE* output) {
      return EccDecryptStream(&keys.k, &keys.a, &keys.p, input, output, {}, &observer);
    });
  }

 private:
  // Opens both files, hands the streams to the operation and closes whatever was opened, also when
  // the other file failed to open.
  template <class Operation>
  static FileOutcome Streams(const std::string& in, const std::string& out, Operation&& operation) {
    FILE* input = std::fopen(in.c_str(), "rb");
    FILE* output = std::fopen(out.c_str(), "wb");
    FileOutcome outcome;
    // Stands when either open fails, since the operation is then not run; the callers here only
    // compare the status with Ok.
    outcome.status = FileStatus::InputNotOpened;
    if (input != nullptr && output != nullptr) outcome = operation(input, output);
    // Buffered output may reach the disk only in fclose, so a failure there replaces even an Ok
    // from the operation.
    if (output != nullptr && std::fclose(output) != 0) outcome.status = FileStatus::OutputNotWritten;
    if (input != nullptr) std::fclose(input);
    return outcome;
  }

  static bool WriteMessage(const std::string& path, std::size_t bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    // Writing in pieces of 64 KB keeps the setup from raising the peak memory counter by the size
    // of the message.
    std::vector<unsigned char> chunk(64 * 1024);
    for (std::size_t written = 0; written < bytes;) {
      const std::size_t count = std::min(chunk.size(), bytes - written);
      // The value depends on the absolute position, not on the place in the chunk, so chunking
      // does not change the content. Positions 0, 1 and 2 give 0, 131 and 262 % 251 = 11, and the
      // pattern repeats after 251 bytes.
      for (std::size_t i = 0; i < count; ++i) chunk[i] = static_cast<unsigned char>((written + i) * 131 % 251);
      std::fwrite(chunk.data(), 1, count, file);
      written += count;
    }
    return std::fclose(file) == 0;
  }
  static bool Encrypted(const std::string& in, const std::string& out) {
    return Encrypt(in, out).status == FileStatus::Ok;
  }

  std::string m_root;
  bool m_ready = false;
};

using FileOperation = std::function<FileOutcome(const std::string& in, const std::string& out)>;

// Times the whole operation, opening and closing the files included. A failure gives -1.0, which
// no real duration can equal because the steady clock never runs backwards.
double Seconds(const FileOperation& operation, const std::string& in, const std::string& out) {
  const auto start = std::chrono::steady_clock::now();
  const FileOutcome outcome = operation(in, out);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return outcome.status == FileStatus::Ok ? elapsed.count() : -1.0;
}

// The median of a few runs on the one-group file.
double FixedSeconds(const FileOperation& operation, const std::string& in, const std::string& out) {
  // Five runs are sorted and index 5 / 2 = 2 picks the third, so up to two slow outliers do not
  // move the result.
  std::vector<double> runs;
  for (int i = 0; i < 5; ++i) runs.push_back(Seconds(operation, in, out));
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

enum class Kind { Encrypt, EncryptPerGroup, Decrypt, DecryptPerGroup };

// Prepares the files, measures the fixed cost on the one-group file, then times the chosen
// operation on the large file. The preparation runs before the state loop and is not part of the
// reported time.
void RunFileBenchmark(benchmark::State& state, Kind kind) {
  const auto bytes = static_cast<std::size_t>(state.range(0));
  std::srand(1);
  // The message and its encryption are made for every kind, so a decrypting benchmark has its
  // input ready; the directory goes away with this object on every return.
  BenchFiles files(bytes);
  if (!files.Ready()) {
    state.SkipWithError("bench files not made");
    return;
  }
  const bool decrypting = kind == Kind::Decrypt || kind == Kind::DecryptPerGroup;
  const FileOperation operation = kind == Kind::Encrypt           ? FileOperation(BenchFiles::Encrypt)
                                  : kind == Kind::EncryptPerGroup ? FileOperation(BenchFiles::EncryptPerGroup)
                                  : kind == Kind::Decrypt         ? FileOperation(BenchFiles::Decrypt)
                                                                  : FileOperation(BenchFiles::DecryptPerGroup);
  const std::string in = decrypting ? files.Cipher() : files.Plain();
  // The fixed cost is taken with the same operation that is timed below, because encryption and
  // decryption each have their own. Both write to Out(), and each run overwrites the previous
  // result.
  const double fixed =
      FixedSeconds(operation, decrypting ? files.OneGroupCipher() : files.OneGroupPlain(), files.Out());
  double total = 0;
  for (auto _ : state) {
    // A separate clock reading is kept beside the library's own timing, because the per-byte
    // counter needs the mean time inside this function.
    const double seconds = Seconds(operation, in, files.Out());
    if (seconds < 0) {
      state.SkipWithError("file operation failed");
      return;
    }
    total += seconds;
  }
  const double perFile = total / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
  state.counters["fixed_ms"] = fixed * 1e3;
  // Cost past the fixed part, in nanoseconds. With 4,000,000 bytes, 0.5 s per file and 0.1 s
  // fixed, it is 0.4 / 4,000,000 * 1e9 = 100.
  if (bytes > OneGroup) state.counters["ns_per_byte"] = (perFile - fixed) / static_cast<double>(bytes) * 1e9;
  rusage usage{};
  // Linux reports ru_maxrss in kilobytes, so dividing by 1024 gives megabytes. It is a high-water
  // mark for the whole process: it includes earlier benchmarks and never falls.
  if (getrusage(RUSAGE_SELF, &usage) == 0) state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

// The registration macro takes a function of the state alone, so each kind gets a thin wrapper and
// with it a name of its own in the results.
void BM_EncryptFile(benchmark::State& state) { RunFileBenchmark(state, Kind::Encrypt); }
void BM_DecryptFile(benchmark::State& state) { RunFileBenchmark(state, Kind::Decrypt); }
void BM_EncryptFilePerGroup(benchmark::State& state) { RunFileBenchmark(state, Kind::EncryptPerGroup); }
void BM_DecryptFilePerGroup(benchmark::State& state) { RunFileBenchmark(state, Kind::DecryptPerGroup); }

// The fastest of the repetitions: on a shared machine the others carry the
// waits for other work.
double Fastest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// One group: the fixed cost. Then 400 KB, 4 MB and 32 MB.
#define FILE_SIZES(bench)             \
  BENCHMARK(bench)                    \
      ->Arg(OneGroup)                 \
      ->Arg(400'000)                  \
      ->Arg(4'000'000)                \
      ->Arg(32'000'000)               \
      ->Unit(benchmark::kMillisecond) \
      ->ComputeStatistics("min", Fastest)
// Sizes are registered in ascending order, so within one benchmark a memory peak caused by a
// larger file shows up first at that size.
FILE_SIZES(BM_EncryptFile);
FILE_SIZES(BM_DecryptFile);
FILE_SIZES(BM_EncryptFilePerGroup);
FILE_SIZES(BM_DecryptFilePerGroup);

}  // namespace
