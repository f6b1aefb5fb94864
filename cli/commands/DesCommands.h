#pragma once
// des-encrypt and des-decrypt: the two-key triple cipher over a buffer.

#include "cli/CommandLine.h"

void AddDesCommands(CLI::App& root, Commands& commands);
