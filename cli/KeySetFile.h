#pragma once
// Key set files: eight lines name=decimal, Gx, Gy, k, a, b, Kx, Ky and p, each
// once; keygen writes them in that order.

#include <string>

#include "engine/EccKeySet.h"

// Largest prime a key set may hold: an integer record carries 174 words of 28
// bits.
constexpr int MaxPrimeBits = 28 * 174;
// Smallest size of p: a 20-byte piece of the message with its marker is an
// integer of 168 bits, which must stay below p.
constexpr int MinPrimeBits = 169;
// The private key's binary digits that scalar multiplication reads.
constexpr int MaxPrivateKeyBits = 160;

std::string FormatKeySet(const EccKeySet& keys);

// Fills keys from the text and checks them: every line present once, each
// value below its limit (p prime of MinPrimeBits to MaxPrimeBits bits, the
// others below p, k of at most MaxPrivateKeyBits bits) and K = k*G under the
// program's scalar multiplication. On failure returns false with a message
// that names the line. The traces, which show what a small p does to a
// message, pass a smaller minPrimeBits.
bool ParseKeySet(const std::string& text, EccKeySet* keys, std::string* error, int minPrimeBits = MinPrimeBits);

// Reads and parses the file, standard input for "-"; on failure returns false with a message that
// names it and the reason.
bool ReadKeySetFile(const std::string& path, EccKeySet* keys, std::string* error, int minPrimeBits = MinPrimeBits);
