#pragma once
// The text form of trace des, from its JSON document: the short form of
// --summary, or every step of the key schedules and of every round, and for
// the program's cipher and the textbook alike the places where they part.

#include "cli/trace/TraceOutput.h"

void PrintDesText(const Json& trace);
