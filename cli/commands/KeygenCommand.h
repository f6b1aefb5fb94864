#pragma once
// keygen: the standard test, printed or written as a key set file.

#include "cli/CommandLine.h"

void AddKeygenCommand(CLI::App& root, Commands& commands);
