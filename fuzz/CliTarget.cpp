// velantrix-cli's argument handling, run in the process: the input's bytes,
// split at NUL bytes, are the arguments. Every run returns 0, 1 or 2. The
// target works in a directory of its own, standard input is empty, and no
// argument may hold a '/', so every file a command makes stays in there.

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/RunCli.h"
#include "fuzz/FuzzCheck.h"

namespace {

constexpr std::size_t MaxArguments = 12;

// The directory the commands run in, made once and removed at exit.
const std::string& OwnDirectory() {
  static const std::string directory = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "velantrix-fuzz-cli-XXXXXX").string();
    FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr);
    FUZZ_CHECK(setenv("VELANTRIX_DRIVE_C", (pattern + "/drive_c").c_str(), 1) == 0);
    FUZZ_CHECK(std::freopen("/dev/null", "rb", stdin) != nullptr);
    FUZZ_CHECK(std::freopen("/dev/null", "wb", stdout) != nullptr);
    return pattern;
  }();
  static const bool removedAtExit = std::atexit([] {
                                      std::error_code unused;
                                      std::filesystem::remove_all(OwnDirectory(), unused);
                                    }) == 0;
  (void)removedAtExit;
  return directory;
}

// Runs the tool in its own directory and comes back to where the fuzzer
// reads its corpus.
int RunInOwnDirectory(std::vector<char*>& argv) {
  const int here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  FUZZ_CHECK(here >= 0 && chdir(OwnDirectory().c_str()) == 0);
  const int status = RunCli(static_cast<int>(argv.size()) - 1, argv.data());
  std::fflush(stdout);
  FUZZ_CHECK(fchdir(here) == 0);
  close(here);
  return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{"velantrix-cli"};
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '/') return 0;
    if (data[i] == '\0') {
      args.push_back(current);
      current.clear();
      if (args.size() > MaxArguments) return 0;
    } else {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  if (size > 0) args.push_back(current);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const int status = RunInOwnDirectory(argv);
  FUZZ_CHECK(status >= 0 && status <= 2);
  return 0;
}
