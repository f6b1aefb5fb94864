/*
 * Starts a program that reads its standard input from one end of a socket pair, while this side
 * keeps the other end and the process id. Start sets both only after the spawn has worked; Close,
 * and Running once it finds the child gone, put both back to -1, which the other methods take as
 * no child.
 */
#include "base/ChildProcess.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ChildProcess::~ChildProcess() { Close(); }

void ChildProcess::Close() {
  if (m_input >= 0) ::close(m_input);
  m_input = -1;
  // WNOHANG reaps a child that has already ended but does not wait for one that runs on.
  if (m_pid > 0) ::waitpid(m_pid, nullptr, WNOHANG);
  m_pid = -1;
}

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& args) {
  Close();
  int ends[2];
  // A socket pair instead of a pipe, because the flags Send passes work only on sockets.
  // SOCK_CLOEXEC keeps this side's end out of the child, which would otherwise never see end of
  // file; the dup2 copy on standard input stays open.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
  ::shutdown(ends[0], SHUT_WR);  // the child only reads
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int error = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[0]);
  if (error != 0) {
    ::close(ends[1]);
    return false;
  }
  m_pid = pid;
  m_input = ends[1];
  return true;
}

bool ChildProcess::Running() {
  if (m_pid <= 0) return false;
  int status = 0;
  const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
  if (done == 0) return true;
  // ECHILD means the child was already reaped elsewhere, so it counts as ended too.
  if (done == m_pid || (done < 0 && errno == ECHILD)) {
    m_pid = -1;
    if (m_input >= 0) ::close(m_input);
    m_input = -1;
  }
  return m_pid > 0;
}

bool ChildProcess::Send(const std::string& text) {
  if (m_input < 0) return false;
  std::size_t sent = 0;
  while (sent < text.size()) {
    // A full socket gives EAGAIN here, which ends in false; bytes sent by earlier rounds stay
    // sent.
    const ssize_t n = ::send(m_input, text.data() + sent, text.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

std::string ProgramDirectory() {
  char path[PATH_MAX];
  // readlink adds no terminating null, so the string is built from the returned length.
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  std::string whole(path, static_cast<std::size_t>(n));
  const std::size_t slash = whole.rfind('/');
  return slash == std::string::npos ? std::string() : whole.substr(0, slash);
}
