#pragma once
// Pieces of velantrix-cli's messages.

#include <string>

// The text in single quotes, cut short when long: a message names what was
// typed without echoing a whole over-long argument.
std::string Quoted(const std::string& text);

// Why a file could not be used, in plain words: "no such file", "is a
// directory", "permission denied", "disk full"; strerror's text otherwise.
std::string FileReason(int error);
