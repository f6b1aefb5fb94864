#pragma once
// The arguments of a subcommand and how velantrix-cli answers a usage error.
// Each subcommand takes the arguments after its name and returns the exit
// status: 0 done, 1 a file could not be read or written, 2 a usage error.

#include <cstdio>
#include <string>
#include <vector>

using CliArgs = std::vector<std::string>;

// The usage text of the whole tool.
void PrintUsage(std::FILE* out);

// Prints "velantrix-cli: <message>" and the usage text on stderr; returns 2.
int UsageError(const std::string& message);
