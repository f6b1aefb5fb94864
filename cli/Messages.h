#pragma once
// Pieces of velantrix-cli's messages.

#include <string>

// The text in single quotes, cut short when long: a message names what was
// typed without echoing a whole over-long argument.
// Control bytes and bytes that are not UTF-8 are shown escaped ("\\x1b"), so
// that a message cannot act on the terminal.
std::string Quoted(const std::string& text);

// The same for a file name, cut short only when very long.
std::string QuotedPath(const std::string& path);

// Why a file could not be used, in plain words: "no such file", "is a
// directory", "permission denied", "disk full"; strerror's text otherwise.
std::string FileReason(int error);
