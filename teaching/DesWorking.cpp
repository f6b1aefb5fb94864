#include "teaching/DesWorking.h"

#include <cstdint>

#include "cipher/DesCipher.h"
#include "cipher/DesObserver.h"

namespace {

// One pass under a set of its own: the cipher's block operation, opened.
class SinglePass : public CDesCipher {
 public:
  void Run(unsigned char* out, const unsigned char* in, const unsigned char* key, bool decrypt) {
    RoundKeySet set;
    ScheduleRoundKeys(set, key);
    CryptBlock(out, in, set, decrypt);
  }
};

DesCells CellsOf(const unsigned char* cells, int count) {
  DesCells copy;
  for (int i = 0; i < count; ++i) copy.push_back(cells[i] != 0 ? 1 : 0);
  return copy;
}

class Recorder : public DesObserver {
 public:
  explicit Recorder(std::vector<DesPass>& passes) : m_passes(passes) {}

  void OnBlockStart(const unsigned char* inBytes, const CDesCipher::RoundKeySet set, bool decrypt) override {
    const int pass = static_cast<int>(m_passes.size()) + 1;
    m_pass = DesPass{};
    m_pass.pass = pass;
    m_pass.key = pass == 2 ? 2 : 1;
    m_pass.decrypt = decrypt;
    m_pass.in.assign(inBytes, inBytes + 8);
    for (int i = 0; i < 16; ++i) m_pass.roundKeys.push_back(CellsOf(set[i], 48));
  }
  void OnRound(int round, int roundKey, const unsigned char* left, const unsigned char* right) override {
    const DesHalves halves{CellsOf(left, 32), CellsOf(right, 32)};
    if (round == 0) {
      m_pass.initial = halves;
    } else {
      m_pass.rounds.push_back({round, roundKey + 1, halves});
    }
  }
  void OnBlockEnd(const unsigned char* outBytes) override {
    m_pass.out.assign(outBytes, outBytes + 8);
    m_passes.push_back(m_pass);
  }

 private:
  std::vector<DesPass>& m_passes;
  DesPass m_pass;
};

}  // namespace

DesWorking WorkDes(const std::vector<unsigned char>& key, const std::vector<unsigned char>& block, bool decrypt,
                   bool single) {
  DesWorking working;
  working.decrypt = decrypt;
  working.single = single;
  working.key = key;
  working.key.resize(16, 0);
  working.block = block;
  working.block.resize(8, 0);
  working.result.assign(8, 0);
  Recorder recorder(working.passes);
  ScopedDesObserver observing(recorder);
  if (single) {
    SinglePass().Run(working.result.data(), working.block.data(), working.key.data(), decrypt);
  } else {
    CDesCipher().Process(working.result.data(), working.block.data(), 8, working.key.data(),
                         static_cast<std::int32_t>(key.size()), decrypt);
  }
  return working;
}

std::vector<unsigned char> PackCells(const DesCells& cells) {
  std::vector<unsigned char> bytes(cells.size() / 8, 0);
  for (std::size_t i = 0; i < cells.size(); ++i) bytes[i / 8] |= static_cast<unsigned char>(cells[i] << (i % 8));
  return bytes;
}
