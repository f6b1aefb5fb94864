#pragma once
// Key set files: eight lines name=decimal, Gx, Gy, k, a, b, Kx, Ky and p, each
// once; keygen writes them in that order.

#include <string>

#include "engine/EccKeySet.h"
#include "engine/KeySetChecks.h"

std::string FormatKeySet(const EccKeySet& keys);

// Fills keys from the text and checks them: every line present once, then
// CheckKeySet. On failure returns false with a message that names the line.
bool ParseKeySet(const std::string& text, EccKeySet* keys, std::string* error, int minPrimeBits = MinPrimeBits);

// Reads and parses the file, standard input for "-"; on failure returns false with a message that
// names it and the reason.
bool ReadKeySetFile(const std::string& path, EccKeySet* keys, std::string* error, int minPrimeBits = MinPrimeBits);
