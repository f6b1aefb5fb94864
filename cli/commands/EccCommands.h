#pragma once
// The elliptic-curve commands on the numbers themselves: show, mul, add.

#include "cli/CommandLine.h"

void AddEccCommands(CLI::App& root, Commands& commands);
