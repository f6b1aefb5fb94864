#pragma once
// encrypt-file and decrypt-file: the key file encryption between any two
// files, '-' standing for standard input or output.

#include "cli/CommandLine.h"

void AddFileCommands(CLI::App& root, Commands& commands);
