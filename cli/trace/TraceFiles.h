#pragma once
// trace encrypt-file and trace decrypt-file: the file encryption and
// decryption group by group.

#include "cli/CommandLine.h"

void AddTraceFiles(CLI::App& trace, Commands& commands);
