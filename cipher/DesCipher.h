#pragma once
// CDesCipher: a DES-structured cipher on 64-bit blocks in two-key triple form
// (E1 D2 E1 to encrypt, D1 E2 D1 to decrypt), block by block with no chaining.
// Bits are numbered least significant first in blocks, keys and S-box output,
// and the halves are not exchanged before the final permutation, so the output
// is not that of standard DES. All working state is module-wide: only one
// operation may run at a time in the whole program.

#include <cstdint>

class CDesCipher {
 public:
  // Sixteen round keys of 48 one-bit cells, round 0 first.
  using RoundKeySet = unsigned char[16][48];

  CDesCipher();
  virtual ~CDesCipher();

  // Processes length rounded up to a multiple of 8 bytes from in to out (out
  // may equal in). Reads the first min(keyLength, 16) bytes of key; a negative
  // keyLength counts as 0. Returns false, touching nothing, when a pointer is
  // null or length is 0 or negative.
  bool Process(unsigned char* out, const unsigned char* in, std::int32_t length, const unsigned char* key,
               std::int32_t keyLength, bool decrypt);

 protected:
  void LoadKey(const unsigned char* key, std::int32_t keyLength);
  void ScheduleRoundKeys(RoundKeySet set, const unsigned char* keyBytes);
  void CryptBlock(unsigned char* outBytes, const unsigned char* inBytes, const RoundKeySet set, bool decrypt);
  void RoundFunction(unsigned char* half, const unsigned char* roundKey);
  void Substitute(unsigned char* out32, const unsigned char* in48);
  void PermuteBits(unsigned char* dst, const unsigned char* src, const unsigned char* table, int count);
  void XorBits(unsigned char* dst, const unsigned char* src, int count);
  void RotateBitsLeft(unsigned char* cells, int count, int shift);
  void UnpackBits(unsigned char* cells, const unsigned char* bytes, int count);
  void PackBits(unsigned char* bytes, const unsigned char* cells, int count);
};
