/*
 * Computes DES on one block with a cell for each bit and records every intermediate state. Key and
 * block are unpacked in one bit order, the key gives sixteen round keys, the block passes through
 * sixteen rounds between the initial and final permutations, and the result is packed in that same
 * order. The departures independently change the bit order, the order of each S-box's output cells
 * and the exchange of the halves at the end; with none set the steps are the textbook's.
 */
#include "teaching/TextbookDes.h"

#include <cstddef>

#include "cipher/DesTables.h"

namespace {

// out[i] = in[table[i] - 1]: the tables' positions count from 1.
DesCells Permuted(const DesCells& in, const unsigned char* table, std::size_t count) {
  DesCells out(count);
  // An entry of 58 takes cell 57. The input must reach the table's largest entry; entries may
  // repeat, as when E widens 32 cells to 48.
  for (std::size_t i = 0; i < count; ++i) out[i] = in[table[i] - 1U];
  return out;
}

// The first operand is a copy that becomes the result; b must have at least as many cells.
DesCells Xor(DesCells a, const DesCells& b) {
  for (std::size_t i = 0; i < a.size(); ++i) a[i] ^= b[i];
  return a;
}

DesCells RotatedLeft(const DesCells& cells, int shift) {
  DesCells out(cells.size());
  // Each cell comes from shift places further on, wrapping at the end: with 28 cells and a shift
  // of 1, cell 27 takes cell 0.
  for (std::size_t i = 0; i < cells.size(); ++i) out[i] = cells[(i + static_cast<std::size_t>(shift)) % cells.size()];
  return out;
}

DesCells Slice(const DesCells& cells, std::size_t from, std::size_t count) {
  return DesCells(cells.begin() + static_cast<std::ptrdiff_t>(from),
                  cells.begin() + static_cast<std::ptrdiff_t>(from + count));
}

DesCells Joined(const DesCells& first, const DesCells& second) {
  DesCells cells = first;
  cells.insert(cells.end(), second.begin(), second.end());
  return cells;
}

DesKeySchedule Schedule(const std::vector<unsigned char>& key, DesBitOrder order) {
  DesKeySchedule schedule;
  schedule.key = 1;
  schedule.bytes = key;
  schedule.cells = UnpackCells(key, order);
  schedule.permuted = Permuted(schedule.cells, DesTables::PC1, 56);
  DesCells c = Slice(schedule.permuted, 0, 28);
  DesCells d = Slice(schedule.permuted, 28, 28);
  for (int round = 0; round < 16; ++round) {
    const int shift = DesTables::LeftShifts[round];
    // Shifts add up, since each round turns the halves the round before left. PC-2 reads them
    // without changing them.
    c = RotatedLeft(c, shift);
    d = RotatedLeft(d, shift);
    schedule.shifts.push_back({round + 1, shift, c, d, Permuted(Joined(c, d), DesTables::PC2, 48)});
  }
  return schedule;
}

// f(half, K), its steps kept in round.
void CipherFunction(DesRound& round, const DesCells& half, const DesCells& roundKey, bool sboxLowestBitFirst) {
  round.expanded = Permuted(half, DesTables::E, 48);
  round.mixed = Xor(round.expanded, roundKey);
  for (int box = 0; box < 8; ++box) {
    DesSBox lookup;
    lookup.box = box + 1;
    lookup.input = Slice(round.mixed, 6 * static_cast<std::size_t>(box), 6);
    const DesCells& b = lookup.input;
    // The outer cells give the row and the inner four the column, first cell highest: 1 0 1 1 0 1
    // gives row 2 + 1 = 3 and column 4 + 2 = 6.
    lookup.row = 2 * b[0] + b[5];
    lookup.column = 8 * b[1] + 4 * b[2] + 2 * b[3] + b[4];
    lookup.value = DesTables::S[box][lookup.row][lookup.column];
    for (int i = 0; i < 4; ++i) {
      // A value of 11 is written 1 0 1 1 from the highest bit, or 1 1 0 1 from the lowest.
      const int bit = sboxLowestBitFirst ? i : 3 - i;
      lookup.output.push_back(static_cast<unsigned char>((lookup.value >> bit) & 1));
    }
    // Both lists are appended to, so the caller must pass a fresh round each time.
    round.substituted.insert(round.substituted.end(), lookup.output.begin(), lookup.output.end());
    round.sboxes.push_back(lookup);
  }
  round.permuted = Permuted(round.substituted, DesTables::P, 32);
}

}  // namespace

DesWorking WorkTextbookDes(const std::vector<unsigned char>& key, const std::vector<unsigned char>& block,
                           bool decrypt, DesDepartures departures) {
  DesWorking working;
  working.textbook = true;
  working.order = departures.lowestBitFirst ? DesBitOrder::LowestFirst : DesBitOrder::HighestFirst;
  working.decrypt = decrypt;
  working.single = true;
  working.key = key;
  // Pads a short key with zeros and cuts a longer one to its first 8 bytes; the block is treated
  // alike below.
  working.key.resize(8, 0);
  working.block = block;
  working.block.resize(8, 0);
  working.schedules.push_back(Schedule(working.key, working.order));
  // A reference into the vector: adding another schedule while it is in use could leave it
  // dangling.
  const DesKeySchedule& schedule = working.schedules.front();

  DesPass pass;
  pass.pass = 1;
  pass.key = 1;
  pass.decrypt = decrypt;
  pass.in = working.block;
  // The keys stay in schedule order for decryption too; the rounds pick them from the other end.
  for (const DesShift& shift : schedule.shifts) pass.roundKeys.push_back(shift.roundKey);
  const DesCells permuted = Permuted(UnpackCells(working.block, working.order), DesTables::IP, 64);
  pass.initial = {Slice(permuted, 0, 32), Slice(permuted, 32, 32)};
  // The program's decryption without the exchange runs the rounds on L.
  const bool onLeft = decrypt && departures.noFinalExchange;
  DesHalves halves = pass.initial;
  for (int i = 0; i < 16; ++i) {
    DesRound round;
    round.round = i + 1;
    // Decryption undoes the last round first: round 1 takes key 16 and round 16 takes key 1.
    round.roundKey = decrypt ? 16 - i : i + 1;
    const DesCells& roundKey = pass.roundKeys[static_cast<std::size_t>(round.roundKey - 1)];
    if (onLeft) {
      CipherFunction(round, halves.left, roundKey, departures.sboxLowestBitFirst);
      // Mirror of the usual round. Without the exchange, encryption ends with L = R15 and R = L15
      // xor f(R15), so applying f to L and xoring it into R gives L15 back, while the old L
      // becomes R15. Both new halves are built from the old ones before the assignment.
      halves = {Xor(halves.right, round.permuted), halves.left};
    } else {
      CipherFunction(round, halves.right, roundKey, departures.sboxLowestBitFirst);
      halves = {halves.right, Xor(halves.left, round.permuted)};
    }
    round.halves = halves;
    pass.rounds.push_back(round);
  }
  // With the exchange R goes first, which lets decryption run the same rounds on R with the keys
  // reversed. Without it the halves keep their places, and decryption has to read L as above.
  pass.preoutput = departures.noFinalExchange ? Joined(halves.left, halves.right) : Joined(halves.right, halves.left);
  pass.out = PackCells(Permuted(pass.preoutput, DesTables::IPInverse, 64), working.order);
  working.result = pass.out;
  working.passes.push_back(pass);
  return working;
}
