#pragma once
// velantrix-cli as a function, so that tests and fuzz targets can run it in
// the process: argv[0] is the program name, as main() receives it. Returns the
// exit status; writes to stdout and stderr as the tool does.

// Runs one command; standard output is checked at the end (see
// FinishStandardOutput) and closed when closeStandardOutput.
int RunCli(int argc, char** argv, bool closeStandardOutput = false);
