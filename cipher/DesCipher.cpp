/*
 * Applies two-key triple DES to a buffer, eight bytes at a time and without chaining. Process
 * loads the key into two round key sets, then sends each block through CryptBlock three times, the
 * middle pass in the opposite direction. Inside, a bit is one byte-sized cell holding 0 or 1, and
 * the permutations pick cells by table. The working arrays are shared by all instances, so only
 * one call may run at a time. An observer, when set, is shown the intermediate values.
 */
#include "cipher/DesCipher.h"

#include <cstddef>
#include <cstring>

#include "cipher/DesObserver.h"
#include "cipher/DesTables.h"

namespace {

// ---------------------------------------------------------------------------
// Module-wide working state, shared by every instance; zero at start.
// ---------------------------------------------------------------------------
unsigned char KeyBuffer[16];
// Set 1 comes from key bytes 0 to 7 and serves the outer passes; set 2 comes from bytes 8 to 15
// and serves the middle one. Each LoadKey overwrites both.
CDesCipher::RoundKeySet RoundKeys1;
CDesCipher::RoundKeySet RoundKeys2;
unsigned char KeyBits[64];
unsigned char BlockBits[64];
unsigned char SavedHalf[32];
unsigned char ExpandedHalf[48];
// Used by PermuteBits and RotateBitsLeft alike; neither needs its content after returning, so they
// can share it.
unsigned char PermuteScratch[256];

}  // namespace

CDesCipher::CDesCipher() = default;
CDesCipher::~CDesCipher() = default;

// ---------------------------------------------------------------------------
// Buffer operation
// ---------------------------------------------------------------------------
bool CDesCipher::Process(unsigned char* out, const unsigned char* in, std::int32_t length, const unsigned char* key,
                         std::int32_t keyLength, bool decrypt) {
  if (out == nullptr || in == nullptr || key == nullptr || length <= 0) return false;
  // 64-bit so that lengths near the top of the range round without overflow.
  const std::size_t rounded = static_cast<std::size_t>((std::int64_t{length} + 7) & ~std::int64_t{7});

  // Whole blocks are processed, so both buffers must hold the rounded size: a length of 13 touches
  // 16 bytes and 255 touches 256.
  LoadKey(key, keyLength);
  for (std::size_t offset = 0; offset < rounded; offset += 8) {
    unsigned char* block = out + offset;
    CryptBlock(block, in + offset, RoundKeys1, decrypt);
    // Encryption runs E, D, E and decryption D, E, D, which undoes those passes in reverse order.
    // Later passes work in place on the output block. If the two key halves were equal, the first
    // two passes would cancel and leave single DES.
    CryptBlock(block, block, RoundKeys2, !decrypt);
    CryptBlock(block, block, RoundKeys1, decrypt);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Key loading and schedule
// ---------------------------------------------------------------------------
void CDesCipher::LoadKey(const unsigned char* key, std::int32_t keyLength) {
  // Clearing first means a short key is padded with zeros and keeps nothing of the previous one.
  // Lengths are clamped: 5 copies five bytes, 255 copies sixteen, and a negative length copies
  // none.
  std::memset(KeyBuffer, 0, sizeof KeyBuffer);
  const std::int32_t used = keyLength < 0 ? 0 : (keyLength > 16 ? 16 : keyLength);
  if (used > 0) std::memcpy(KeyBuffer, key, static_cast<std::size_t>(used));
  ScheduleRoundKeys(RoundKeys1, KeyBuffer);
  ScheduleRoundKeys(RoundKeys2, KeyBuffer + 8);
}

void CDesCipher::ScheduleRoundKeys(RoundKeySet set, const unsigned char* keyBytes) {
  DesObserver* const observer = CurrentDesObserver();
  UnpackBits(KeyBits, keyBytes, 64);
  // PC1 chooses 56 of the 64 cells; the last eight cells of KeyBits are not used after this.
  PermuteBits(KeyBits, KeyBits, DesTables::PC1, 56);
  if (observer != nullptr) observer->OnKeyPermuted(KeyBits);
  for (int round = 0; round < 16; ++round) {
    const int shift = DesTables::LeftShifts[round];
    // The two 28-cell halves rotate separately and stay rotated, so each round continues from the
    // state of the one before. The rounds must therefore be made in order, even for decryption.
    RotateBitsLeft(KeyBits, 28, shift);
    RotateBitsLeft(KeyBits + 28, 28, shift);
    PermuteBits(set[round], KeyBits, DesTables::PC2, 48);
    if (observer != nullptr) observer->OnKeyShifted(round, shift, KeyBits, set[round]);
  }
}

// ---------------------------------------------------------------------------
// One block and the cipher function
// ---------------------------------------------------------------------------
void CDesCipher::CryptBlock(unsigned char* outBytes, const unsigned char* inBytes, const RoundKeySet set,
                            bool decrypt) {
  // These point into BlockBits, so the rounds change the block in place and the final permutation
  // reads both halves as one array.
  unsigned char* left = BlockBits;
  unsigned char* right = BlockBits + 32;

  DesObserver* const observer = CurrentDesObserver();
  if (observer != nullptr) observer->OnBlockStart(inBytes, set, decrypt);
  UnpackBits(BlockBits, inBytes, 64);
  PermuteBits(BlockBits, BlockBits, DesTables::IP, 64);
  if (observer != nullptr) observer->OnRound(0, 0, left, right);
  if (!decrypt) {
    for (int round = 0; round < 16; ++round) {
      // RoundFunction overwrites its argument, so the old right half is saved first; it becomes
      // the new left half.
      std::memcpy(SavedHalf, right, 32);
      RoundFunction(right, set[round]);
      XorBits(right, left, 32);
      std::memcpy(left, SavedHalf, 32);
      if (observer != nullptr) observer->OnRound(round + 1, round, left, right);
    }
  } else {
    // Undoes the encryption rounds from the last to the first. The old right half equals the
    // current left, and the old left is the current right XOR f(current left), so the halves trade
    // roles compared with the loop above.
    for (int round = 15; round >= 0; --round) {
      std::memcpy(SavedHalf, left, 32);
      RoundFunction(left, set[round]);
      XorBits(left, right, 32);
      std::memcpy(right, SavedHalf, 32);
      if (observer != nullptr) observer->OnRound(16 - round, round, left, right);
    }
  }
  // No exchange of the halves: IP^-1 takes L16 followed by R16.
  PermuteBits(BlockBits, BlockBits, DesTables::IPInverse, 64);
  // The input was fully unpacked before this write, so outBytes may be the same address as
  // inBytes.
  PackBits(outBytes, BlockBits, 64);
  if (observer != nullptr) observer->OnBlockEnd(outBytes);
}

void CDesCipher::RoundFunction(unsigned char* half, const unsigned char* roundKey) {
  DesObserver* const observer = CurrentDesObserver();
  // Expansion copies the 32 cells to a separate array of 48, which leaves half free to receive the
  // S-box output.
  PermuteBits(ExpandedHalf, half, DesTables::E, 48);
  if (observer != nullptr) observer->OnExpanded(ExpandedHalf);
  XorBits(ExpandedHalf, roundKey, 48);
  if (observer != nullptr) observer->OnKeyMixed(ExpandedHalf);
  Substitute(half, ExpandedHalf);
  PermuteBits(half, half, DesTables::P, 32);
  if (observer != nullptr) observer->OnPermuted(half);
}

void CDesCipher::Substitute(unsigned char* out32, const unsigned char* in48) {
  DesObserver* const observer = CurrentDesObserver();
  for (int box = 0; box < 8; ++box) {
    const unsigned char* c = in48 + 6 * box;
    // The outer two of the six cells choose the row and the inner four the column. Cells 1 0 1 1 0
    // 1 give row 2*1 + 1 = 3 and column 4 + 2 = 6.
    const int row = 2 * c[0] + c[5];
    const int column = 8 * c[1] + 4 * c[2] + 2 * c[3] + c[4];
    const unsigned value = DesTables::S[box][row][column];
    // Four output cells per box: a value of 5 is stored as 1 0 1 0, the order in which the P
    // permutation then reads it.
    unsigned char* o = out32 + 4 * box;
    // Lowest bit of the value first.
    for (int bit = 0; bit < 4; ++bit) o[bit] = static_cast<unsigned char>((value >> bit) & 1U);
    if (observer != nullptr) observer->OnSubstituted(box, row, column, static_cast<int>(value), o);
  }
}

// ---------------------------------------------------------------------------
// Cell operations
// ---------------------------------------------------------------------------
void CDesCipher::PermuteBits(unsigned char* dst, const unsigned char* src, const unsigned char* table, int count) {
  // Through the scratch array, so dst may be src and a cell may be chosen twice.
  for (int i = 0; i < count; ++i) PermuteScratch[i] = src[table[i] - 1];
  // Table entries count from 1, so an entry of 58 selects src[57]. Copying only after the whole
  // selection keeps an in-place call from reading cells already replaced.
  std::memcpy(dst, PermuteScratch, static_cast<std::size_t>(count));
}

void CDesCipher::XorBits(unsigned char* dst, const unsigned char* src, int count) {
  for (int i = 0; i < count; ++i) dst[i] ^= src[i];
}

// With count 28 and shift 2, cells 0 and 1 are saved, cells 2 to 27 move down to 0 to 25, and the
// saved pair lands in 26 and 27. The move overlaps itself, hence memmove.
void CDesCipher::RotateBitsLeft(unsigned char* cells, int count, int shift) {
  const auto head = static_cast<std::size_t>(shift);
  const auto rest = static_cast<std::size_t>(count - shift);
  std::memcpy(PermuteScratch, cells, head);
  std::memmove(cells, cells + shift, rest);
  std::memcpy(cells + rest, PermuteScratch, head);
}

// Each byte gives its lowest bit first: cell 10 is bit 2 of bytes[1]. PackBits uses the same
// order, so the two are inverses.
void CDesCipher::UnpackBits(unsigned char* cells, const unsigned char* bytes, int count) {
  for (int i = 0; i < count; ++i) cells[i] = static_cast<unsigned char>((bytes[i / 8] >> (i % 8)) & 1U);
}

void CDesCipher::PackBits(unsigned char* bytes, const unsigned char* cells, int count) {
  // The bits are ORed in below, so the bytes must start at zero; count has to be a multiple of 8
  // for every byte to be cleared.
  std::memset(bytes, 0, static_cast<std::size_t>(count / 8));
  for (int i = 0; i < count; ++i) bytes[i / 8] = static_cast<unsigned char>(bytes[i / 8] | (cells[i] << (i % 8)));
}
