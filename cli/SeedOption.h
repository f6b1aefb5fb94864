#pragma once
// --seed N of keygen and encrypt-file: a value for srand, 0 to 4294967295.

#include <optional>
#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

// Adds --seed N to the command, read into text.
CLI::Option* AddSeedOption(CLI::App* command, std::string* text, const std::string& help);

// The seed, or nothing when the text is not a decimal from 0 to 4294967295.
std::optional<unsigned> ParseSeed(const std::string& text);

// The seed of option: nothing in seed when it was not given; false when text
// is not a seed (the caller reports SeedRange).
bool ReadSeedOption(const CLI::Option* option, const std::string& text, std::optional<unsigned>& seed);

// The usage error of a --seed that ParseSeed rejects.
inline constexpr char SeedRange[] = "--seed takes a decimal from 0 to 4294967295";
