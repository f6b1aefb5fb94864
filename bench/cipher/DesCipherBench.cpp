// CDesCipher::Process on the hybrid dialog's buffers: a zero-filled 256-byte
// text buffer with length 255, and the two 8-byte keys at the start of a
// zero-filled 255-byte key buffer passed with keyLength 255.

#include <cstring>

#include <benchmark/benchmark.h>

#include "cipher/DesCipher.h"

namespace {

struct DialogBuffers {
  unsigned char text[256] = {};
  unsigned char key[255] = {};

  DialogBuffers() {
    std::memcpy(text, "Hello, world!", 13);
    std::memcpy(key, "12345678abcdefgh", 16);
  }
};

void BM_Process256(benchmark::State& state, bool decrypt) {
  DialogBuffers buffers;
  CDesCipher cipher;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cipher.Process(buffers.text, buffers.text, 255, buffers.key, 255, decrypt));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 256);
}
BENCHMARK_CAPTURE(BM_Process256, encrypt, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Process256, decrypt, true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
