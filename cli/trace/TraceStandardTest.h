#pragma once
// trace standard-test: the draws of the standard test, as keygen makes them.

#include "cli/CommandLine.h"

void AddTraceStandardTest(CLI::App& trace, Commands& commands);
