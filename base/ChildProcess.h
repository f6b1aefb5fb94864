#pragma once
// A program started beside this one, its standard input a socket this side
// writes to: what CreateProcess with a pipe gave the program on Windows.

#include <string>
#include <sys/types.h>
#include <vector>

class ChildProcess {
 public:
  ChildProcess() = default;
  // Closes the child's input; the child goes on by itself.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts program (a path) with args; false when it cannot be started.
  bool Start(const std::string& program, const std::vector<std::string>& args);
  // Whether the child is still running; a child that ended is reaped.
  bool Running();
  // Writes text to the child's input without waiting and without SIGPIPE;
  // false when the child has gone or its input is full.
  bool Send(const std::string& text);

 private:
  void Close();

  pid_t m_pid = -1;
  int m_input = -1;
};

// The directory of the running program, from /proc/self/exe; empty when unknown.
std::string ProgramDirectory();
