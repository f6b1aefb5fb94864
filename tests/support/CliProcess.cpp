/*
 * Runs a program through the shell, with its two output streams sent to files named from the
 * caller's stem, and gathers their contents and the exit status into one result.
 */
#include "tests/support/CliProcess.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

RunResult RunProcess(const std::string& program, const std::vector<std::string>& args, const std::string& stem) {
  const std::string outPath = stem + ".out";
  const std::string errPath = stem + ".err";
  std::string command = "'" + program + "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  command += " >'" + outPath + "' 2>'" + errPath + "' </dev/null";
  RunResult result;
  const int raw = std::system(command.c_str());
  // An exit code of 3 gives 3; a shell ended by a signal, or one that system could not start,
  // gives -1.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return result;
}
