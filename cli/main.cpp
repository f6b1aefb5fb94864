#include <cstdio>
#include <cstring>
#include <string_view>

#include "cli/Commands.h"

namespace {

constexpr const char* UsageText =
    "usage: velantrix-cli COMMAND [ARGS]\n"
    "\n"
    "  keygen [--seed N]                    run the standard test, print a key set file\n"
    "  show KEYSET                          print K, X and Y as the main window shows them\n"
    "  mul P A X Y K                        scalar multiple of (X, Y), printed \"X Y\"\n"
    "  add P A X1 Y1 X2 Y2                  sum of two points, printed \"X Y\" or \"infinity\"\n"
    "  encrypt-file KEYSET IN OUT [--seed N]  encrypt a key file under the public key\n"
    "  decrypt-file KEYSET IN OUT           decrypt a key file with the private key\n"
    "  des-encrypt KEYHEX DATAHEX [--key-length N] [--length N]\n"
    "  des-decrypt KEYHEX DATAHEX [--key-length N] [--length N]\n"
    "                                       two-key triple cipher over a buffer\n"
    "  demo                                 the program's three demonstrations in the terminal\n"
    "\n"
    "Integers are decimal, bytes lowercase hex. A key set file holds eight lines\n"
    "name=decimal: Gx, Gy, k, a, b, Kx, Ky, p.\n"
    "Exit status: 0 done, 1 a file could not be read or written, 2 a usage error.\n";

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

int UsageError(const std::string& message) {
  std::fprintf(stderr, "velantrix-cli: %s\n\n%s", message.c_str(), UsageText);
  return 2;
}

int main(int argc, char** argv) {
  if (argc < 2) return UsageError("no command given");
  const std::string_view name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    std::fputs(UsageText, stdout);
    return 0;
  }
  CliArgs args(argv + 2, argv + argc);
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::fputs(UsageText, stdout);
      return 0;
    }
  }
  for (const Command& command : CommandTable) {
    if (command.name == name) return command.run(args);
  }
  return UsageError("unknown command '" + std::string(name) + "'");
}
