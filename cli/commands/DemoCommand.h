#pragma once
// demo: the program's three demonstrations in the terminal.

#include "cli/CommandLine.h"

void AddDemoCommand(CLI::App& root, Commands& commands);
