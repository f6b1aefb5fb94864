#pragma once
// curve P A B: the points of a small curve, its group order, a point check
// and a picture.

#include "cli/CommandLine.h"

void AddCurveCommand(CLI::App& root, Commands& commands);
