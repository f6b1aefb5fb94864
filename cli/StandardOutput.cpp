/*
 * Settles the exit status of a run by flushing, testing and, if asked, closing standard output. A
 * command that has reported a failed write itself sets a flag that silences the message here.
 */
#include "cli/StandardOutput.h"

#include <cerrno>
#include <cstdio>

#include "cli/CommandLine.h"
#include "cli/Messages.h"

namespace {

bool reported = false;

}  // namespace

void StandardOutputFailureReported() { reported = true; }

int FinishStandardOutput(const std::string& command, int status, bool close) {
  errno = 0;
  int error = std::fflush(stdout) != 0 ? errno : 0;
  if (error == 0 && std::ferror(stdout) != 0) error = errno != 0 ? errno : EIO;
  // Closing can fail although the flush did not; an error found earlier is kept.
  if (close && std::fclose(stdout) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  const bool told = reported;
  reported = false;  // for the next run in the same process
  if (error == 0 || told) return status;
  // The error flag of a stream is sticky, and the next run in this process would fail on it again.
  if (!close) std::clearerr(stdout);
  const std::string message = "failed to write standard output: " + FileReason(error);
  if (command.empty()) {
    std::fprintf(stderr, "velantrix-cli: %s\n", message.c_str());
  } else {
    Failure(command, message);
  }
  return status == ExitOk ? ExitFailure : status;
}
