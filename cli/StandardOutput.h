#pragma once
// Standard output, checked in one place at the end of every command: a write
// that failed is a failure, not a success.

#include <string>

// Says that a failure of standard output was reported by the command itself,
// so that the check at the end does not report it again.
void StandardOutputFailureReported();

// Flushes standard output and checks its error flag, and closes it when
// close. A failure not yet reported is told as "velantrix-cli: COMMAND:
// failed to write standard output: REASON" (without COMMAND when empty) and
// makes ExitOk ExitFailure; another status is kept.
int FinishStandardOutput(const std::string& command, int status, bool close);
