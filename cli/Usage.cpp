/*
 * Holds the fixed usage text of the tool and prints it, either to a stream the caller picks or to
 * stderr below an error message.
 */
#include "cli/Usage.h"

namespace {

// The adjacent literals join into one string, so each line needs its own "\n".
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

}  // namespace

void PrintUsage(std::FILE* out) { std::fputs(UsageText, out); }

// Returns the status so that a caller can end with it directly. Both parts go to stderr, which
// keeps them out of results that are piped on from standard output.
int UsageError(const std::string& message) {
  // The message is passed as an argument, not as the format, so a percent sign in it is printed as
  // it stands.
  std::fprintf(stderr, "velantrix-cli: %s\n\n", message.c_str());
  PrintUsage(stderr);
  return 2;
}
