#pragma once
// A key set as eight lines name=decimal, Gx, Gy, k, a, b, Kx, Ky and p, the
// form of velantrix-cli keygen: what the main window hands the Lab.

#include <string>

#include "engine/EccKeySet.h"

std::string KeySetLines(const EccKeySet& keys);

// Fills keys from such lines (any order, blank lines skipped, each name once,
// non-negative decimals); false, keys untouched, otherwise.
bool ReadKeySetLines(const std::string& text, EccKeySet* keys);
