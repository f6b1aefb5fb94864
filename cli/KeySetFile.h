#pragma once
// Key set files: eight lines name=decimal, in the order Gx, Gy, k, a, b, Kx,
// Ky, p.

#include <string>

#include "engine/EccKeySet.h"

std::string FormatKeySet(const EccKeySet& keys);

// Fills keys from the text; on failure returns false with a message.
bool ParseKeySet(const std::string& text, EccKeySet* keys, std::string* error);

// Reads and parses the file; on failure returns false with a message that
// names it.
bool ReadKeySetFile(const std::string& path, EccKeySet* keys, std::string* error);
