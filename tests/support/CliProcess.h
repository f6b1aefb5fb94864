#pragma once
// velantrix-cli run as a separate process, its output captured.

#include <string>
#include <vector>

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ReadFile(const std::string& path);

// Runs program with args, stdin from /dev/null; stdout and stderr go through
// stem.out and stem.err, which are removed afterwards.
RunResult RunProcess(const std::string& program, const std::vector<std::string>& args, const std::string& stem);
