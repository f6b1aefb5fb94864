#pragma once
// trace des: the passes, round keys and rounds of the cipher on one block.

#include "cli/CommandLine.h"

void AddTraceDes(CLI::App& trace, Commands& commands);
