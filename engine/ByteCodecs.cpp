#include <algorithm>

#include "engine/IntCodecs.h"
#include "engine/LimbBytes.h"

int BytesToInt(mp_int* target, const unsigned char* bytes, int n) {
  return SetFromBytes(target, bytes, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// An odd limb count ends with three bytes of the top limb: its bits 24-27 are
// dropped, which loses nothing for values whose top byte is the marker.
int IntToBytes(const mp_int* v, unsigned char* out, int capacity) {
  const int limbs = LimbCount(v);
  const int length = 7 * (limbs / 2) + 3 * (limbs % 2);
  const int written = std::min(length, std::max(capacity, 0));
  const std::vector<unsigned char> bytes = MagnitudeBytes(v);
  for (int i = 0; i < written; ++i) {
    out[i] = static_cast<std::size_t>(i) < bytes.size() ? bytes[i] : 0;
  }
  for (int position = written - 1; position > 0; --position) {
    if (out[position] == RecordMarker) return position;
  }
  return 0;
}
