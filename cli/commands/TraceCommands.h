#pragma once
// velantrix-cli trace ...: the working of the program's computations.

#include "cli/CommandLine.h"

void AddTraceCommands(CLI::App& root, Commands& commands);
