#pragma once
// The message integers of file encryption: a piece of at most 20 message
// bytes with the marker byte 0xFF after it, read as a little-endian integer.

#include <cstddef>

#include <tommath.h>

// Bytes of one piece, half of a 40-byte group.
constexpr std::size_t PieceBytes = 20;
// Bits of the widest message integer: a whole piece with its marker.
constexpr int MarkedPieceBits = 8 * (static_cast<int>(PieceBytes) + 1);

// The target becomes the piece's length bytes followed by the marker; length
// is at most PieceBytes. Returns 0, or the library's error code.
int PieceToInt(mp_int* target, const unsigned char* piece, std::size_t length);

// Whether a decrypted integer carries a piece with its marker: its most
// significant byte is 0xFF, at byte position 1 to PieceBytes. The piece is the
// bytes below the marker, and IntToBytes writes exactly those. Zero, the
// marker alone and every integer of 22 bytes or more do not.
bool CarriesMarkedPiece(const mp_int* v);
