/*
 * Makes the key set on first use under a fixed clock, then returns that same object.
 */
#include "tests/support/FixedKeySet.h"

#include "engine/KeyGeneration.h"

const EccKeySet& FixedKeySet() {
  static const EccKeySet keys = [] {
    EccKeySet made;
    SetStandardTestClock([] { return FixedSecond; });
    RunStandardTest(&made);
    SetStandardTestClock({});
    return made;
  }();
  return keys;
}
