#pragma once
// Integer records as the bytes of a record file, and back.

#include <vector>

#include "tests/support/MpValue.h"

std::vector<unsigned char> RecordsOf(const std::vector<MpValue>& values);

// Every record up to the first empty one.
std::vector<MpValue> RecordValues(const std::vector<unsigned char>& bytes);
