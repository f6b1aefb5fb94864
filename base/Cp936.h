#pragma once
// Conversion between UTF-8 and code page 936 (glibc iconv "CP936").

#include <optional>
#include <string>
#include <string_view>

namespace cp936 {

// nullopt when a character has no code in code page 936.
std::optional<std::string> FromUtf8(std::string_view utf8);
// Bytes that form no character become U+FFFD.
std::string ToUtf8(std::string_view bytes);

}  // namespace cp936
