// ScalarMultiply beside its literal affine chain, the same double-and-add as a
// straight libtommath loop and on GMP, and OpenSSL's EC_POINT_mul on the same
// curve (the yardsticks); the standard test; the encryption and decryption of
// one 8-byte key file.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/engine/OpenSslMultiply.h"
#include "bench/engine/StraightLoops.h"
#include "engine/CurveArithmetic.h"
#include "engine/EccKeySet.h"
#include "engine/FileEncryption.h"
#include "engine/KeyGeneration.h"
#include "tests/support/FixedKeySet.h"

namespace {

// The straight loops walk a fixed window of 159 positions below the top bit, so a k of exactly 160
// bits is read down to bit 0. Other key sizes would also make the timings incomparable, hence the
// exception instead of a silent run.
const EccKeySet& BenchKeys() {
  const EccKeySet& keys = FixedKeySet();
  if (mp_count_bits(&keys.k) != 160 || mp_count_bits(&keys.p) != 200) {
    throw std::runtime_error("unexpected key sizes");
  }
  return keys;
}

// The fastest of the repetitions: on a shared machine the others carry the
// waits for other work.
double Fastest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// A GMP copy of a libtommath integer, passed across as hexadecimal text. The object owns the limbs
// behind m_value and clears them once, so copying is deleted: a member-wise copy would clear the
// same limbs twice.
class GmpValue {
 public:
  explicit GmpValue(const mp_int* v) {
    // Room for 1023 hexadecimal digits and the terminator; a 200-bit p takes 50 digits.
    std::vector<char> text(1024);
    if (mp_to_radix(v, text.data(), text.size(), nullptr, 16) != MP_OKAY) {
      throw std::runtime_error("mp_to_radix");
    }
    mpz_init_set_str(m_value, text.data(), 16);
  }
  ~GmpValue() { mpz_clear(m_value); }
  GmpValue(const GmpValue&) = delete;
  GmpValue& operator=(const GmpValue&) = delete;
  const mpz_t& get() const { return m_value; }

 private:
  mpz_t m_value;
};

// The product is checked once after the timed loop, against the x coordinate stored in the key
// set, so the comparison adds nothing to the measured time.
void BM_ScalarMultiply(benchmark::State& state) {
  const EccKeySet& keys = BenchKeys();
  EccKeySet out;
  for (auto _ : state) {
    ScalarMultiply(&out.Kx, &out.Ky, &keys.Gx, &keys.Gy, &keys.k, &keys.a, &keys.p);
    // Marks the digits as used, so that the compiler cannot drop the multiplication as dead work.
    benchmark::DoNotOptimize(out.Kx.dp);
  }
  if (mp_cmp(&out.Kx, &keys.Kx) != MP_EQ) state.SkipWithError("wrong product");
}
BENCHMARK(BM_ScalarMultiply)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_StraightTommathLoop(benchmark::State& state) {
  const EccKeySet& keys = BenchKeys();
  StraightTommathLoop loop;
  for (auto _ : state) {
    loop.Multiply(&keys.Gx, &keys.Gy, &keys.k, &keys.a, &keys.p);
    benchmark::DoNotOptimize(loop.X()->dp);
  }
  if (mp_cmp(loop.X(), &keys.Kx) != MP_EQ) state.SkipWithError("wrong product");
}
BENCHMARK(BM_StraightTommathLoop)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_StraightGmpLoop(benchmark::State& state) {
  const EccKeySet& keys = BenchKeys();
  // The conversions through text are done before the loop, so only the GMP arithmetic is timed.
  const GmpValue gx(&keys.Gx), gy(&keys.Gy), k(&keys.k), a(&keys.a), p(&keys.p), kx(&keys.Kx);
  StraightGmpLoop loop;
  for (auto _ : state) {
    loop.Multiply(gx.get(), gy.get(), k.get(), a.get(), p.get());
    benchmark::DoNotOptimize(loop.X());
  }
  if (mpz_cmp(loop.X(), kx.get()) != 0) state.SkipWithError("wrong product");
}
BENCHMARK(BM_StraightGmpLoop)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// The same product with OpenSSL's EC_POINT_mul on the same curve.
void BM_OpenSslPointMul(benchmark::State& state) {
  const EccKeySet& keys = BenchKeys();
  // Building the curve and converting k stay outside the loop as well; the timed part is
  // EC_POINT_mul alone.
  OpenSslMultiply openssl(&keys.Gx, &keys.Gy, &keys.a, &keys.p);
  BIGNUM* k = OpenSslMultiply::FromMp(&keys.k);
  if (!openssl.Ready() || k == nullptr) {
    // BN_free accepts null, so one exit serves both a failed curve and a failed conversion.
    BN_free(k);
    state.SkipWithError("curve not made");
    return;
  }
  for (auto _ : state) {
    if (!openssl.Multiply(k)) {
      state.SkipWithError("EC_POINT_mul");
      break;
    }
  }
  BN_free(k);
  if (!openssl.ProductIs(&keys.Kx, &keys.Ky)) state.SkipWithError("wrong product");
}
BENCHMARK(BM_OpenSslPointMul)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// The literal affine chain that ScalarMultiply stands for.
void BM_ScalarMultiplyLiteral(benchmark::State& state) {
  const EccKeySet& keys = BenchKeys();
  EccKeySet out;
  for (auto _ : state) {
    ScalarMultiplyLiteral(&out.Kx, &out.Ky, &keys.Gx, &keys.Gy, &keys.k, &keys.a, &keys.p);
    benchmark::DoNotOptimize(out.Kx.dp);
  }
  if (mp_cmp(&out.Kx, &keys.Kx) != MP_EQ) state.SkipWithError("wrong product");
}
BENCHMARK(BM_ScalarMultiplyLiteral)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// A new clock second for every run, so the median covers many prime searches.
void BM_RunStandardTest(benchmark::State& state) {
  std::time_t second = FixedSecond;
  // The lambda holds second by reference, so each increment in the loop moves the clock that the
  // next run reads.
  SetStandardTestClock([&second] { return second; });
  EccKeySet keys;
  for (auto _ : state) {
    RunStandardTest(&keys);
    ++second;
    benchmark::DoNotOptimize(keys.Kx.dp);
  }
  // The installed lambda refers to a local variable, so it has to be replaced before this function
  // returns.
  SetStandardTestClock({});
}
BENCHMARK(BM_RunStandardTest)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

// Times one encryption and one decryption together. Each iteration overwrites the same record and
// plain files, and the decryption reads the record that the encryption has just written.
void BM_EncryptDecryptKeyFile(benchmark::State& state) {
  std::string root = (std::filesystem::temp_directory_path() / "velantrix-bench-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so it needs the string's own writable buffer
  // and root then holds the real directory name.
  if (mkdtemp(root.data()) == nullptr) {
    state.SkipWithError("mkdtemp");
    return;
  }
  const std::string keyFile = root + "/des.dat";
  const std::string recordFile = root + "/jiamides.dat";
  const std::string plainFile = root + "/jiemijiamides.dat";
  if (FILE* f = std::fopen(keyFile.c_str(), "wb")) {
    // The literal is split because a hexadecimal escape takes in every hex digit that follows:
    // unsplit, the 8 and the b would join the escape. The two parts make the eight bytes k, 3, y,
    // 0xff, 8, b, y, t.
    std::fwrite(
        "k3y\xff"
        "8byt",
        1, 8, f);
    std::fclose(f);
  }
  const EccKeySet& keys = BenchKeys();
  // A fixed seed makes whatever is drawn from rand() repeat from one run of the program to the
  // next.
  std::srand(1);
  for (auto _ : state) {
    const FileOutcome encrypted =
        EccEncryptFileAt(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, keyFile, recordFile);
    const FileOutcome decrypted = EccDecryptFileAt(&keys.k, &keys.a, &keys.p, recordFile, plainFile);
    if (encrypted.status != FileStatus::Ok || decrypted.status != FileStatus::Ok) {
      state.SkipWithError("file operation failed");
      break;
    }
  }
  // The overload with an error code does not throw for a file system error, so a failed cleanup
  // does not end the benchmark run.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}
BENCHMARK(BM_EncryptDecryptKeyFile)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

}  // namespace

// The main function defined here also runs the benchmarks registered by other source files linked
// into the same program.
BENCHMARK_MAIN();
