/*
 * Makes one key set on the first call and keeps it for later ones, with the clock pinned only
 * while it is made.
 */
#include "TestKeySet.h"

#include "engine/KeyGeneration.h"

const EccKeySet& FixedKeySet() {
  static const EccKeySet keys = [] {
    EccKeySet made;
    SetStandardTestClock([] { return static_cast<std::time_t>(kFixedSecond); });
    RunStandardTest(&made);
    SetStandardTestClock({});
    return made;
  }();
  return keys;
}
