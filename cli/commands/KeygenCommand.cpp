/*
 * Runs the standard test with an optional seed, formats the resulting key set as text, and sends
 * it to standard output or to a file. The callback does the work after parsing: it reads the seed,
 * makes the keys, and picks the destination by whether --out was given. WriteKeySet then has to
 * create, write and commit in that order, since the file is in place only after the commit.
 */
#include "cli/commands/KeygenCommand.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include "base/OpenFiles.h"
#include "cli/KeySetFile.h"
#include "cli/Messages.h"
#include "cli/SeedOption.h"
#include "cli/StandardOutput.h"
#include "engine/EccKeySet.h"
#include "engine/KeyGeneration.h"

namespace {

constexpr char Footer[] =
    "The key set holds the private key k: keep it to yourself. --out writes it\n"
    "owner-only (mode 0600) and does not replace an existing file without --force;\n"
    "'--out -' is standard output. The key set is written to a temporary file\n"
    "beside FILE and renamed to FILE when complete: a run that fails leaves an\n"
    "existing FILE as it was.\n"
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
// (a symbolic link is replaced, not followed); "-" is standard output.
int WriteKeySet(const std::string& path, const std::string& text, bool force) {
  OutputFile out;
  // Without force, an existing file is refused here, before any of the text is written.
  if (const int error = out.Create(path, force ? ExistingFile::Replace : ExistingFile::Refuse)) {
    if (error == EEXIST) return Failure("keygen", QuotedPath(path) + " exists; --force replaces it");
    return Failure("keygen", "cannot create " + QuotedPath(path) + ": " + FileReason(error));
  }
  out.Write(text.data(), text.size());
  if (const int error = out.Commit()) {
    if (path == StandardStreamName) StandardOutputFailureReported();
    // Checked a second time because a file of that name may have appeared since Create; it is
    // refused here too.
    if (error == EEXIST) return Failure("keygen", QuotedPath(path) + " exists; --force replaces it");
    return Failure("keygen", "failed to write " +
                                 (path == StandardStreamName ? std::string("standard output") : QuotedPath(path)) +
                                 ": " + FileReason(error));
  }
  return ExitOk;
}

}  // namespace

void AddKeygenCommand(CLI::App& root, Commands& commands) {
  CLI::App* command = AddCommand(root, "keygen", "run the standard test, print a key set file", Footer);
  // Shared with the callback below, so that the strings CLI11 fills outlive this function.
  auto options = std::make_shared<Options>();
  CLI::Option* seed = AddSeedOption(command, &options->seed, "stands in for the time in seconds (0 to 4294967295)");
  CLI::Option* out =
      command->add_option("--out", options->out, "write the key set to FILE, mode 0600")->type_name("FILE");
  // needs makes the parser reject --force when --out is missing.
  command->add_flag("--force", options->force, "let --out replace an existing file")->needs(out);
  commands.push_back({command, [options, seed, out] {
                        std::optional<unsigned> value;
                        // value stays empty without --seed; a seed that cannot be used ends the
                        // command before the test runs.
                        if (!ReadSeedOption(seed, options->seed, value)) return UsageError("keygen", SeedRange);
                        EccKeySet keys;
                        RunSeededStandardTest(value, &keys);
                        const std::string text = FormatKeySet(keys);
                        // Asks whether --out was given, not what it holds. "--out -" thus goes
                        // through WriteKeySet, while leaving --out away prints to stdout directly.
                        if (out->count() > 0) return WriteKeySet(options->out, text, options->force);
                        std::fputs(text.c_str(), stdout);
                        return ExitOk;
                      }});
}
