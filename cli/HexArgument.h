#pragma once
// A command-line argument of hex digits, read into bytes.

#include <optional>
#include <string>
#include <vector>

// Returns an error message naming the argument, or nothing when hex (an even
// number of hex digits, either case) was read into bytes.
std::optional<std::string> ParseHexArgument(const std::string& name, const std::string& hex,
                                            std::vector<unsigned char>& bytes);
