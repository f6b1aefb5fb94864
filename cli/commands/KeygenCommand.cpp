#include "cli/commands/KeygenCommand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include "base/OwnerOnlyFile.h"
#include "cli/KeySetFile.h"
#include "cli/Messages.h"
#include "cli/SeedOption.h"
#include "engine/EccKeySet.h"
#include "engine/KeyGeneration.h"

namespace {

constexpr char Footer[] =
    "The key set holds the private key k: keep it to yourself. --out writes it\n"
    "owner-only (mode 0600) and does not replace an existing file without --force.\n"
    "The standard test seeds the random numbers with the time in seconds, so keys\n"
    "made within one second are the same; --seed N stands in for the time.\n"
    "\n"
    "Example:\n"
    "  velantrix-cli keygen --seed 7 --out keys.txt\n"
    "  velantrix-cli show keys.txt";

struct Options {
  std::string seed;
  std::string out;
  bool force = false;
};

// Writes text to a new file of mode 0600, or over an existing one when force
// (made 0600; a symbolic link is replaced, not followed).
int WriteKeySet(const std::string& path, const std::string& text, bool force) {
  const int fd = force ? OpenOwnerOnly(path, true) : open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_EXCL, 0600);
  if (fd < 0) {
    if (errno == EEXIST) return Failure("keygen", "'" + path + "' exists; --force replaces it");
    return Failure("keygen", "cannot create '" + path + "': " + FileReason(errno));
  }
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < text.size()) {
    const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
    ok = wrote > 0;
    if (ok) done += static_cast<std::size_t>(wrote);
  }
  const int error = ok ? 0 : errno;
  const bool closed = close(fd) == 0;
  if (!ok || !closed) return Failure("keygen", "failed to write '" + path + "': " + FileReason(ok ? errno : error));
  return ExitOk;
}

}  // namespace

void AddKeygenCommand(CLI::App& root, Commands& commands) {
  CLI::App* command = AddCommand(root, "keygen", "run the standard test, print a key set file", Footer);
  auto options = std::make_shared<Options>();
  CLI::Option* seed = AddSeedOption(command, &options->seed, "stands in for the time in seconds (0 to 4294967295)");
  CLI::Option* out =
      command->add_option("--out", options->out, "write the key set to FILE, mode 0600")->type_name("FILE");
  command->add_flag("--force", options->force, "let --out replace an existing file")->needs(out);
  commands.push_back({command, [options, seed, out] {
                        std::optional<unsigned> value;
                        if (!ReadSeedOption(seed, options->seed, value)) return UsageError("keygen", SeedRange);
                        EccKeySet keys;
                        RunSeededStandardTest(value, &keys);
                        const std::string text = FormatKeySet(keys);
                        if (out->count() > 0) return WriteKeySet(options->out, text, options->force);
                        std::fputs(text.c_str(), stdout);
                        return ExitOk;
                      }});
}
