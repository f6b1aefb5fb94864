#pragma once
// demo: the program's three demonstrations in the terminal.

#include "cli/Usage.h"

int RunDemo(const CliArgs& args);
