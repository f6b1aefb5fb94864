/*
 * Packs message pieces into integers and recognises them again by their top byte.
 */
#include "engine/MessagePieces.h"

#include <array>

#include "engine/IntCodecs.h"
#include "engine/LimbBytes.h"

int PieceToInt(mp_int* target, const unsigned char* piece, std::size_t length) {
  std::array<unsigned char, PieceBytes + 1> buffer{};
  for (std::size_t i = 0; i < length && i < PieceBytes; ++i) buffer[i] = piece[i];
  const std::size_t marked = length < PieceBytes ? length : PieceBytes;
  // The marker preserves trailing zero bytes: 41 00 becomes 0xFF0041, not 0x41. An empty piece
  // becomes 255, which CarriesMarkedPiece rejects.
  buffer[marked] = RecordMarker;
  return BytesToInt(target, buffer.data(), static_cast<int>(marked + 1));
}

bool CarriesMarkedPiece(const mp_int* v) {
  if (mp_isneg(v)) return false;
  const long count = ByteCount(v);
  return count >= 2 && count <= static_cast<long>(PieceBytes) + 1 && ByteAt(v, count - 1) == RecordMarker;
}
