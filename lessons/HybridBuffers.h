#pragma once
// The buffers of the hybrid encryption and the triple-DES steps on them, shared
// by CHybridDlg and "velantrix-cli demo". Texts are bytes (code page 936 in the
// program); nothing here knows of windows.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "cipher/DesCipher.h"
#include "engine/IntCodecs.h"

inline constexpr std::size_t CipherBlockBytes = 256;  // 32 whole blocks of 8 bytes
inline constexpr std::int32_t TripleDesLength = 255;  // rounds up to CipherBlockBytes
inline constexpr std::size_t TripleDesKeyBufferBytes = 255;
inline constexpr std::int32_t TripleDesKeyLength = 255;  // the key load takes the first 16
inline constexpr std::size_t DesKeyBytes = 8;            // each of the two keys
inline constexpr std::size_t MaxPlainBytes = 254;        // the text and its zero within 255 bytes
inline constexpr std::size_t KeyFileBufferSize = 8000;   // a record or plain key file as shown

using CipherBlock = std::array<unsigned char, CipherBlockBytes>;
using TripleDesKey = std::array<unsigned char, TripleDesKeyBufferBytes>;

// Bytes 0-7 from key 1, 8-15 from key 2, the rest zero; a short key leaves
// the rest of its eight bytes zero.
inline TripleDesKey BuildTripleDesKey(std::string_view key1, std::string_view key2) {
  TripleDesKey key{};
  std::memcpy(key.data(), key1.data(), std::min(key1.size(), DesKeyBytes));
  std::memcpy(key.data() + DesKeyBytes, key2.data(), std::min(key2.size(), DesKeyBytes));
  return key;
}

inline bool PlainTextFits(std::string_view plain) { return plain.size() <= MaxPlainBytes; }

// The bytes up to the first zero byte, at most n of them.
inline std::string TextUpToZero(const unsigned char* bytes, std::size_t n) {
  const unsigned char* end = std::find(bytes, bytes + n, static_cast<unsigned char>(0));
  return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(end - bytes));
}

// Encrypts the text, zero-filled to the block; the caller has checked
// PlainTextFits (a longer text is cut to MaxPlainBytes).
inline CipherBlock EncryptTextBlock(CDesCipher& des, std::string_view key1, std::string_view key2,
                                    std::string_view plain) {
  const TripleDesKey key = BuildTripleDesKey(key1, key2);
  CipherBlock work{};
  std::memcpy(work.data(), plain.data(), std::min(plain.size(), MaxPlainBytes));
  des.Process(work.data(), work.data(), TripleDesLength, key.data(), TripleDesKeyLength, false);
  return work;
}

// Decrypts a block (all zero when there is none yet) and gives the text up to
// its first zero byte.
inline std::string DecryptTextBlock(CDesCipher& des, std::string_view key1, std::string_view key2,
                                    const CipherBlock* cipher) {
  const TripleDesKey key = BuildTripleDesKey(key1, key2);
  CipherBlock work{};
  if (cipher != nullptr) work = *cipher;
  des.Process(work.data(), work.data(), TripleDesLength, key.data(), TripleDesKeyLength, true);
  return TextUpToZero(work.data(), work.size());
}

// What the 3DES hex box shows: the first 255 bytes, 510 digits.
inline std::string CipherBlockHex(const CipherBlock& cipher) { return BytesToHex(cipher.data(), TripleDesLength); }
