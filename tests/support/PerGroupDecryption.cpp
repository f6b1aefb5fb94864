/*
 * Reads a record file four integers at a time, as C2 and C1, and turns each group into bytes by
 * computing C2 - k*C1.
 */
#include "tests/support/PerGroupDecryption.h"

#include <array>
#include <cstdio>

#include "engine/CurveArithmetic.h"
#include "engine/IntCodecs.h"
#include "tests/support/MpValue.h"

PerGroupResult DecryptPerGroup(const mp_int* k, const mp_int* a, const mp_int* p, const std::string& path) {
  PerGroupResult result;
  FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return result;
  MpValue c2x, c2y, c1x, c1y, sx, sy, m1, m2;
  std::array<unsigned char, RecordBufferSize> buffer{};
  while (std::feof(in) == 0) {
    const int c2xLength = ReadIntRecordLength(in, c2x.get());
    ReadIntRecord(in, c2y.get());
    ReadIntRecord(in, c1x.get());
    ReadIntRecord(in, c1y.get());
    // Tested after all four reads; an empty first record ends the file before the group is
    // counted.
    if (c2xLength == 0) break;
    ++result.groups;
    ScalarMultiply(sx.get(), sy.get(), c1x.get(), c1y.get(), k, a, p);
    // The negative of (x, y) is (x, -y), so the addition below subtracts.
    if (mp_neg(sy.get(), sy.get()) != MP_OKAY) break;
    // Clears the last group's result, in case the addition stores none.
    mp_zero(m1.get());
    mp_zero(m2.get());
    PointAddFinite(c2x.get(), c2y.get(), sx.get(), sy.get(), m1.get(), m2.get(), a, p);
    for (const MpValue* m : {&m1, &m2}) {
      const int count = IntToBytes(m->get(), buffer.data(), RecordBufferSize);
      result.bytes.insert(result.bytes.end(), buffer.begin(), buffer.begin() + count);
    }
  }
  std::fclose(in);
  return result;
}
