#pragma once
// Decryption of a record file as the engine did it before it kept k*C1 from
// group to group: k*C1 computed again for every group, read with getc.

#include <cstdint>
#include <string>
#include <vector>

#include <tommath.h>

struct PerGroupResult {
  std::vector<unsigned char> bytes;
  std::uint64_t groups = 0;
};

// Empty when the file does not open.
PerGroupResult DecryptPerGroup(const mp_int* k, const mp_int* a, const mp_int* p, const std::string& path);
