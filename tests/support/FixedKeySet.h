#pragma once
// One key set from the standard test at a fixed clock second, made once.

#include <ctime>

#include "engine/EccKeySet.h"

constexpr std::time_t FixedSecond = 1700000000;

const EccKeySet& FixedKeySet();
