#pragma once
// trace mul: the steps of the program's scalar multiplication.

#include "cli/CommandLine.h"

void AddTraceMul(CLI::App& trace, Commands& commands);
