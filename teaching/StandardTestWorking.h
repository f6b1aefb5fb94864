#pragma once
// The standard test's working: the second rand() was seeded with, then every
// value in the order it was drawn, and the key set they make.

#include <optional>
#include <string>
#include <vector>

#include "engine/EccKeySet.h"
#include "engine/StandardTestObserver.h"

struct StandardTestDraw {
  StandardTestValue which;
  std::string value;  // decimal
};

struct StandardTestWorking {
  std::string seed;  // decimal
  // b and its discriminant repeat while the discriminant is 0; Kx and Ky end it.
  std::vector<StandardTestDraw> draws;
  EccKeySet keys;
};

// Runs the standard test, the seed standing in for the clock when given.
StandardTestWorking WorkStandardTest(std::optional<unsigned> seed);
