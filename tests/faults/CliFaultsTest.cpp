/*
 * Runs the command line program inside the test process with faults armed in the file functions,
 * and checks the exit status and the message on standard error. The fixture first makes keys, a
 * plain file and its encrypted form through the same commands, while no fault is armed. A fault is
 * armed just before the command it is meant for and disarmed right after it, so the test's own
 * file work is not hit.
 */
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/RunCli.h"
#include "engine/ChunkReader.h"
#include "tests/support/FaultHooks.h"
#include "tests/support/TempDriveC.h"

namespace {

struct CliRun {
  int status;
  std::string err;
};

class CliFaults : public TempDriveC {
 protected:
  void SetUp() override {
    TempDriveC::SetUp();
    keys = Scratch() + "/keys";
    plain = Scratch() + "/plain";
    cipher = Scratch() + "/cipher";
    out = Scratch() + "/out";
    ASSERT_EQ(Cli({"keygen", "--seed", "3", "--out", keys}).status, 0);
    // Three chunks long, so a read fault just past the first chunk falls in the middle of the
    // file.
    WriteFile(plain, std::vector<unsigned char>(3 * ChunkReader::ChunkBytes, 'p'));
    ASSERT_EQ(Cli({"encrypt-file", keys, plain, cipher}).status, 0);
  }
  void TearDown() override {
    // Disarmed first, so that the cleanup in the base class does not run into a fault that a
    // failed test left armed.
    DisarmFaults();
    TempDriveC::TearDown();
  }

  static CliRun Cli(std::vector<std::string> args) {
    args.insert(args.begin(), "velantrix-cli");
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not change from here until RunCli
    // returns.
    for (std::string& arg : args) argv.push_back(arg.data());
    // argv ends with a null pointer that argc does not count, as for main.
    argv.push_back(nullptr);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const int status = RunCli(static_cast<int>(args.size()), argv.data());
    // Standard output is thrown away, but its capture still has to be ended before the next run
    // can start one.
    testing::internal::GetCapturedStdout();
    return {status, testing::internal::GetCapturedStderr()};
  }

  std::string keys, plain, cipher, out;
};

// Each fault on each file command: status 1 and the message of its kind.
TEST_F(CliFaults, EachFaultGivesItsMessageAndStatus1) {
  // /dev/full refuses writes with a disk full error; where the system has no such device the whole
  // test is skipped.
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  struct Case {
    const char* name;
    std::string command, in, target;
    // A plain function pointer is enough, since the lambdas below capture nothing and take both
    // paths as arguments.
    void (*arm)(const std::string& in, const std::string& out);
    std::string message;
  };
  const auto none = [](const std::string&, const std::string&) {};
  const auto failClose = [](const std::string&, const std::string& o) { FailCloseOf(o); };
  const auto failRead = [](const std::string& i, const std::string&) { FailReadOf(i, ChunkReader::ChunkBytes + 7); };
  const Case cases[] = {
      {"disk full", "encrypt-file", plain, "/dev/full", none, "failed to write '/dev/full': disk full"},
      {"disk full", "decrypt-file", cipher, "/dev/full", none, "failed to write '/dev/full': disk full"},
      {"close", "encrypt-file", plain, out, failClose, "failed to write '" + out + "': input/output error"},
      {"close", "decrypt-file", cipher, out, failClose, "failed to write '" + out + "': input/output error"},
      {"read", "encrypt-file", plain, out, failRead, "cannot read '" + plain + "': input/output error"},
      {"read", "decrypt-file", cipher, out, failRead, "cannot read '" + cipher + "': input/output error"},
  };
  for (const Case& c : cases) {
    c.arm(c.in, c.target);
    const CliRun run = Cli({c.command, keys, c.in, c.target});
    // Comes before the checks, so that reporting a failure is not disturbed by the fault.
    DisarmFaults();
    EXPECT_EQ(run.status, 1) << c.name << " " << c.command;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << " " << c.command << ": " << run.err;
  }
}

}  // namespace
