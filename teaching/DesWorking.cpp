/*
 * Runs the DES cipher on one block with an observer attached and keeps the intermediate values as
 * cells of 0 or 1. WorkDes pads the input, connects a Recorder and starts the cipher, whose
 * callbacks fill the DesWorking. A round is gathered in m_round until OnRound adds it to m_pass,
 * and OnBlockEnd adds the finished pass to the result, so the recorder relies on the order of the
 * callbacks. PackCells and UnpackCells convert between bytes and cells.
 */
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
  // Turns any nonzero cell into 1, which PackCells needs.
  for (int i = 0; i < count; ++i) copy.push_back(cells[i] != 0 ? 1 : 0);
  return copy;
}

DesCells Concatenated(const DesCells& first, const DesCells& second) {
  DesCells cells = first;
  cells.insert(cells.end(), second.begin(), second.end());
  return cells;
}

class Recorder : public DesObserver {
 public:
  explicit Recorder(DesWorking& working) : m_working(working) {}

  void OnKeyPermuted(const unsigned char* cells56) override {
    DesKeySchedule schedule;
    // Keys are numbered by arrival: the first schedule takes bytes 0 to 7 of the key, the second
    // bytes 8 to 15. The key must already have its 16 bytes.
    schedule.key = static_cast<int>(m_working.schedules.size()) + 1;
    const auto start = m_working.key.begin() + 8 * (schedule.key - 1);
    schedule.bytes.assign(start, start + 8);
    schedule.cells = UnpackCells(schedule.bytes);
    schedule.permuted = CellsOf(cells56, 56);
    m_working.schedules.push_back(schedule);
  }
  void OnKeyShifted(int round, int shift, const unsigned char* cells56, const unsigned char* roundKey48) override {
    // Belongs to the schedule that OnKeyPermuted added last. Rounds arrive counted from 0 and are
    // stored from 1, and the 56 cells are split into two halves of 28.
    m_working.schedules.back().shifts.push_back(
        {round + 1, shift, CellsOf(cells56, 28), CellsOf(cells56 + 28, 28), CellsOf(roundKey48, 48)});
  }

  void OnBlockStart(const unsigned char* inBytes, const CDesCipher::RoundKeySet set, bool decrypt) override {
    const int pass = static_cast<int>(m_working.passes.size()) + 1;
    m_pass = DesPass{};
    m_pass.pass = pass;
    // Passes 1 and 3 use the first key and pass 2 the second, as in triple DES with two keys.
    m_pass.key = pass == 2 ? 2 : 1;
    m_pass.decrypt = decrypt;
    m_pass.in.assign(inBytes, inBytes + 8);
    for (int i = 0; i < 16; ++i) m_pass.roundKeys.push_back(CellsOf(set[i], 48));
  }
  void OnExpanded(const unsigned char* expanded48) override {
    // The expansion opens a round. The reset empties the lists that OnSubstituted appends to,
    // which would otherwise still hold the previous round.
    m_round = DesRound{};
    m_round.expanded = CellsOf(expanded48, 48);
  }
  void OnKeyMixed(const unsigned char* mixed48) override { m_round.mixed = CellsOf(mixed48, 48); }
  void OnSubstituted(int box, int row, int column, int value, const unsigned char* out4) override {
    // Each box takes six cells: box 2, counted from 0, reads cells 12 to 17 and is stored as
    // number 3.
    const DesCells input(m_round.mixed.begin() + 6 * box, m_round.mixed.begin() + 6 * box + 6);
    const DesCells output = CellsOf(out4, 4);
    m_round.sboxes.push_back({box + 1, input, row, column, value, output});
    // The outputs are joined as they arrive, so the boxes must be reported in order.
    m_round.substituted.insert(m_round.substituted.end(), output.begin(), output.end());
  }
  void OnPermuted(const unsigned char* cells32) override { m_round.permuted = CellsOf(cells32, 32); }
  void OnRound(int round, int roundKey, const unsigned char* left, const unsigned char* right) override {
    const DesHalves halves{CellsOf(left, 32), CellsOf(right, 32)};
    // Round 0 brings the halves before the first round and adds no entry to rounds. Later rounds
    // come numbered from 1, but the round key counts from 0, so index 15 is stored as 16.
    if (round == 0) {
      m_pass.initial = halves;
    } else {
      m_round.round = round;
      m_round.roundKey = roundKey + 1;
      m_round.halves = halves;
      m_pass.rounds.push_back(m_round);
    }
  }
  void OnBlockEnd(const unsigned char* outBytes) override {
    // The final permutation reads the block's cells as they stand: L16, then R16.
    const DesHalves& last = m_pass.rounds.back().halves;
    m_pass.preoutput = Concatenated(last.left, last.right);
    m_pass.out.assign(outBytes, outBytes + 8);
    m_working.passes.push_back(m_pass);
  }

 private:
  DesWorking& m_working;
  DesPass m_pass;
  DesRound m_round;
};

}  // namespace

DesWorking WorkDes(const std::vector<unsigned char>& key, const std::vector<unsigned char>& block, bool decrypt,
                   bool single) {
  DesWorking working;
  working.decrypt = decrypt;
  working.single = single;
  working.key = key;
  // The recorder cuts two 8-byte keys from this copy, so a short key is filled up with zeros.
  // Process still gets the length of the key as given.
  working.key.resize(16, 0);
  working.block = block;
  working.block.resize(8, 0);
  working.result.assign(8, 0);
  Recorder recorder(working);
  // Declared after recorder, and so destroyed before it.
  ScopedDesObserver observing(recorder);
  if (single) {
    SinglePass().Run(working.result.data(), working.block.data(), working.key.data(), decrypt);
  } else {
    CDesCipher().Process(working.result.data(), working.block.data(), 8, working.key.data(),
                         static_cast<std::int32_t>(key.size()), decrypt);
  }
  return working;
}

const DesKeySchedule& ScheduleOf(const DesWorking& working, const DesPass& pass) {
  // A single schedule serves every pass. With two, pass.key 2 picks index 1, and at() throws if
  // the schedule is not there.
  return working.schedules.size() == 1 ? working.schedules.front() : working.schedules.at(pass.key - 1);
}

// Cells beyond the last full eight are dropped: 10 cells give one byte. Each cell must be 0 or 1,
// or it would spill into other bits. A 1 followed by seven 0s packs to 0x01 with LowestFirst and
// to 0x80 otherwise.
std::vector<unsigned char> PackCells(const DesCells& cells, DesBitOrder order) {
  std::vector<unsigned char> bytes(cells.size() / 8, 0);
  for (std::size_t i = 0; i < bytes.size() * 8; ++i) {
    const std::size_t bit = order == DesBitOrder::LowestFirst ? i % 8 : 7 - i % 8;
    bytes[i / 8] = static_cast<unsigned char>(bytes[i / 8] | (cells[i] << bit));
  }
  return bytes;
}

// Undoes PackCells when given the same order: 0x01 yields its 1 as the first cell with LowestFirst
// and as the eighth otherwise.
DesCells UnpackCells(const std::vector<unsigned char>& bytes, DesBitOrder order) {
  DesCells cells;
  for (std::size_t i = 0; i < bytes.size() * 8; ++i) {
    const std::size_t bit = order == DesBitOrder::LowestFirst ? i % 8 : 7 - i % 8;
    cells.push_back(static_cast<unsigned char>((bytes[i / 8] >> bit) & 1U));
  }
  return cells;
}
