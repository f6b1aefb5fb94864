#include <cstdio>
#include <cstring>
#include <string_view>

#include "cli/DemoCommand.h"
#include "cli/DesCommands.h"
#include "cli/EccCommands.h"
#include "cli/Usage.h"

namespace {

struct Command {
  std::string_view name;
  int (*run)(const CliArgs&);
};

constexpr Command CommandTable[] = {
    {"keygen", RunKeygen},
    {"show", RunShow},
    {"mul", RunMul},
    {"add", RunAdd},
    {"encrypt-file", RunEncryptFile},
    {"decrypt-file", RunDecryptFile},
    {"des-encrypt", RunDesEncrypt},
    {"des-decrypt", RunDesDecrypt},
    {"demo", RunDemo},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return UsageError("no command given");
  const std::string_view name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(stdout);
    return 0;
  }
  CliArgs args(argv + 2, argv + argc);
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      PrintUsage(stdout);
      return 0;
    }
  }
  for (const Command& command : CommandTable) {
    if (command.name == name) return command.run(args);
  }
  return UsageError("unknown command '" + std::string(name) + "'");
}
