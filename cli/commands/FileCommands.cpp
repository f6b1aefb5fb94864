/*
 * Encrypts a file under a key set's public values and decrypts one with its private value, as two
 * subcommands. Both runs take the same path: CheckPaths, the key set file, IN, OUT, the engine's
 * stream function feeding a progress bar, then Files::Finish, which settles OUT and the exit
 * status. That order keeps OUT from being made before the paths, the key set and the opening of IN
 * have succeeded. The parsed arguments sit in an Options object shared with the callback, because
 * parsing fills it only after registration has returned.
 */
#include "cli/commands/FileCommands.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "base/OpenFiles.h"
#include "cli/DecryptionFailure.h"
#include "cli/EncryptInput.h"
#include "cli/KeySetFile.h"
#include "cli/Messages.h"
#include "cli/ProgressBar.h"
#include "cli/SeedOption.h"
#include "cli/StandardOutput.h"
#include "engine/EccKeySet.h"
#include "engine/FileEncryption.h"
#include "engine/IntCodecs.h"

namespace {

// The limits and exit rules are written out as plain text here. A change to the 64 MiB limit (64 *
// 1024 * 1024 = 67108864) must be made here and in RunEncrypt's message as well.
constexpr char EncryptFooter[] =
    "Encrypts IN under the key set's public key into OUT, as the hybrid-encryption\n"
    "demonstration encrypts a key file: 40-byte groups of IN become four integer\n"
    "records each. OUT is created owner-only (mode 0600) and must be neither KEYSET\n"
    "nor IN. '-' for IN or OUT is standard input or output. --seed N seeds the\n"
    "random numbers of the encryption, otherwise drawn from the system.\n"
    "OUT is written to a temporary file beside it and replaces an existing OUT only\n"
    "when the run succeeds; a run that fails leaves an existing OUT as it was.\n"
    "IN may hold at most 64 MiB (67108864 bytes): a larger file, or a pipe or\n"
    "device that gives more, is refused and OUT is not made.\n"
    "On a terminal, a long run shows its progress on stderr.\n"
    "\n"
    "Example:\n"
    "  velantrix-cli keygen --seed 7 --out keys.txt\n"
    "  velantrix-cli encrypt-file keys.txt message.bin message.enc";

// 1048576 words of 4 bytes make the 4 MiB named here. The paragraph on replacing OUT describes the
// replace rule in RunDecrypt, so the two must change together.
constexpr char DecryptFooter[] =
    "Decrypts IN, made by encrypt-file, with the key set's private key into OUT\n"
    "(mode 0600; neither KEYSET nor IN). '-' for IN or OUT is standard input or\n"
    "output. A group of IN that does not decrypt to a piece carrying its end marker\n"
    "(IN was not encrypted for this key set, or it is damaged) makes decrypt-file\n"
    "say how many groups of how many failed and exit with status 1. A record still\n"
    "without its end marker after 1048576 words (4 MiB) is damaged: decryption\n"
    "stops there, says where, and exits with status 1, so that an endless IN such\n"
    "as /dev/zero ends.\n"
    "OUT is written to a temporary file beside it and put in place at the end. It\n"
    "replaces an existing OUT when at least one group decrypts, also when others\n"
    "fail or a damaged record stops the decryption: OUT then holds the bytes the\n"
    "program's decryption writes, and the status is 1. When no group decrypts, or\n"
    "when IN or OUT fails, an existing OUT is left as it was.\n"
    "On a terminal, a long run shows its progress on stderr.\n"
    "\n"
    "Example:\n"
    "  velantrix-cli decrypt-file keys.txt message.enc message.out";

// The arguments as CLI11 stores them, all text. RunEncrypt turns seed into a number; decrypt-file
// has no such option and leaves it empty.
struct Options {
  std::string keys;
  std::string in;
  std::string out;
  std::string seed;
};

std::string Shown(const std::string& path, const char* standard) {
  return path == StandardStreamName ? std::string(standard) : QuotedPath(path);
}

// IN and OUT of one run, in this command's words.
class Files {
 public:
  explicit Files(std::string command) : m_command(std::move(command)) {}

  // check, when given, runs once IN is open and before OUT is made; a status
  // it returns ends the run there.
  std::optional<int> Open(const std::string& inPath, const std::string& outPath,
                          const std::function<std::optional<int>()>& check = {}) {
    // The paths are kept because Finish still needs them, both to word its messages and to tell
    // standard output from a file.
    m_inPath = inPath;
    m_outPath = outPath;
    // Tells a file that could not be opened from one that opened and then failed, so that the
    // message names the right step.
    bool opened = false;
    if (const int error = m_in.Open(inPath, &opened)) {
      return Failure(m_command, (opened ? "cannot read " : "cannot open ") + InName() + ": " + FileReason(error));
    }
    // decrypt-file passes no check, and the empty function is skipped. encrypt-file reads IN here,
    // so an IN that is too large ends the run with OUT not yet created.
    if (check) {
      if (auto status = check()) return status;
    }
    if (const int error = m_out.Create(outPath)) {
      return Failure(m_command, "cannot create " + OutName() + ": " + FileReason(error));
    }
    return std::nullopt;
  }

  // Call In and Out after Open has returned nullopt; before that there is no run for them to
  // serve.
  FILE* In() const { return m_in.Stream(); }
  FILE* Out() const { return m_out.Stream(); }

  // Bytes left in IN when it is a regular file; 0 when not known.
  std::uint64_t InputSize() const { return BytesLeft(m_in.Stream()).value_or(0); }

  // Reports the outcome of the run; ExitOk when all was read and written.
  // OUT is put in place when replace and all was read and written, and left
  // as it was otherwise.
  int Finish(const FileOutcome& outcome, bool replace = true) {
    // Holds a write error from the engine, or further down one from Commit. Write errors are
    // reported ahead of read errors.
    int writeError = outcome.status == FileStatus::OutputNotWritten ? outcome.error : 0;
    // The error flag of IN is asked as well as the status, so an Ok outcome with a read error on
    // IN still counts as incomplete and does not replace OUT.
    const bool complete = outcome.status == FileStatus::Ok && std::ferror(In()) == 0;
    if (complete && replace) {
      writeError = m_out.Commit();
    } else if (m_outPath == StandardStreamName) {
      // Standard output has no earlier file to preserve, so it is committed even after an
      // incomplete run. An error the engine already met is kept in preference to the one from
      // Commit.
      if (const int error = m_out.Commit(); writeError == 0) writeError = error;
    } else {
      // Also reached by a complete run when replace is false, as when no group of IN decrypted.
      m_out.Discard();
    }
    // The status is tested beside the number, so a failed write that carries error 0 is still a
    // failure.
    if (writeError != 0 || outcome.status == FileStatus::OutputNotWritten) {
      if (m_outPath == StandardStreamName) StandardOutputFailureReported();
      return Failure(m_command, "failed to write " + OutName() + ": " + FileReason(writeError));
    }
    if (outcome.status == FileStatus::InputNotOpened || std::ferror(In()) != 0) {
      return Failure(m_command, "cannot read " + InName() + ": " + FileReason(outcome.error));
    }
    // Failed writes and reads have returned by now, so whatever status is left besides Ok is
    // reported as OUT not being created.
    if (outcome.status != FileStatus::Ok) {
      return Failure(m_command, "cannot create " + OutName() + ": " + FileReason(outcome.error));
    }
    return ExitOk;
  }

 private:
  std::string InName() const { return Shown(m_inPath, "standard input"); }
  std::string OutName() const { return Shown(m_outPath, "standard output"); }

  std::string m_command;
  std::string m_inPath;
  std::string m_outPath;
  InputFile m_in;
  OutputFile m_out;
};

// OUT may not be KEYSET or IN: creating it would empty that file before it is
// read. Only one of KEYSET and IN can be standard input.
std::optional<int> CheckPaths(const std::string& command, const Options& options) {
  if (options.keys == StandardStreamName && options.in == StandardStreamName) {
    return UsageError(command, "KEYSET and IN cannot both be standard input");
  }
  // Standard output is no path to compare with the others.
  if (options.out == StandardStreamName) return std::nullopt;
  const std::pair<const std::string*, const char*> others[] = {{&options.keys, "KEYSET"}, {&options.in, "IN"}};
  for (const auto& [path, name] : others) {
    std::error_code unused;
    // equivalent compares the files themselves, so "a.txt", "./a.txt" and a link to it all match.
    // With an error code it does not throw: where OUT does not exist yet it returns false, and the
    // path passes.
    if (*path != StandardStreamName && std::filesystem::equivalent(*path, options.out, unused)) {
      return UsageError(command, "OUT " + QuotedPath(options.out) + " is the same file as " + name);
    }
  }
  return std::nullopt;
}

std::shared_ptr<Options> AddFileArguments(CLI::App* command) {
  // Held by a shared pointer because CLI11 keeps references to these strings and writes to them
  // during parsing, after this function has returned.
  auto options = std::make_shared<Options>();
  command->add_option("KEYSET", options->keys, "key set file ('-': standard input)")->required();
  command->add_option("IN", options->in, "file to read ('-': standard input)")->required();
  command->add_option("OUT", options->out, "file to write ('-': standard output)")->required();
  return options;
}

int RunEncrypt(const Options& options, const CLI::Option* seedOption) {
  const char* command = "encrypt-file";
  // Stays empty when no seed is given, which makes the srand call below take one from
  // random_device.
  std::optional<unsigned> seed;
  if (!ReadSeedOption(seedOption, options.seed, seed)) return UsageError(command, SeedRange);
  if (auto status = CheckPaths(command, options)) return *status;
  EccKeySet keys;
  std::string error;
  if (!ReadKeySetFile(options.keys, &keys, &error)) return Failure(command, error);
  Files files(command);
  EncryptInput input;
  // Runs inside files.Open, when files.In() is ready and OUT is not yet made. Returning nullopt
  // lets Open go on to create OUT.
  const auto checkInput = [&]() -> std::optional<int> {
    const std::string name = Shown(options.in, "standard input");
    ProgressBar reading = ProgressBar::OnStderr(0);  // a pipe or device is read whole first
    const auto fit = input.Take(files.In(), [&reading](std::uint64_t bytes) { reading.Update(bytes); });
    reading.Finish();
    switch (fit) {
      case EncryptInput::Fit::Fits: return std::nullopt;
      case EncryptInput::Fit::TooLarge:
        return Failure(command, name + " holds more than 64 MiB (67108864 bytes), the most encrypt-file takes; " +
                                    Shown(options.out, "standard output") + " was not made");
      case EncryptInput::Fit::ReadFailed: break;
    }
    return Failure(command, "cannot read " + name + ": " + FileReason(errno));
  };
  if (auto status = files.Open(options.in, options.out, checkInput)) return *status;
  // Seeded right before the encryption, once all input is accepted, so that the same --seed starts
  // it from the same state of rand.
  std::srand(seed ? *seed : std::random_device{}());
  ProgressBar progress = ProgressBar::OnStderr(input.Size());
  // Reads from input, not from files.In(), whose bytes Take has already consumed.
  const FileOutcome outcome =
      EccEncryptStream(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, input.Stream(), files.Out(),
                       [&progress](std::uint64_t bytes) { progress.Update(bytes); });
  progress.Finish();
  return files.Finish(outcome);
}

// Unlike RunEncrypt, streams straight from IN with no check before OUT is created. Whether OUT
// replaces an existing file is therefore decided afterwards, from the group counts.
int RunDecrypt(const Options& options) {
  const char* command = "decrypt-file";
  if (auto status = CheckPaths(command, options)) return *status;
  EccKeySet keys;
  std::string error;
  if (!ReadKeySetFile(options.keys, &keys, &error)) return Failure(command, error);
  Files files(command);
  if (auto status = files.Open(options.in, options.out)) return *status;
  ProgressBar progress = ProgressBar::OnStderr(files.InputSize());
  const FileOutcome outcome = EccDecryptStream(&keys.k, &keys.a, &keys.p, files.In(), files.Out(),
                                               [&progress](std::uint64_t bytes) { progress.Update(bytes); });
  progress.Finish();
  // A file of which some group decrypts still gives its bytes; one of which
  // none does (another key set's, or damage from the start) leaves OUT as it was.
  const bool replace = outcome.groups == 0 ? !outcome.unendedRecordAt : outcome.failedGroups < outcome.groups;
  // With 5 groups of which 4 failed, 4 < 5 holds and OUT is replaced; with 5 failed it is not.
  // With 0 groups, OUT is replaced unless a record was left without its end. File errors are
  // returned first, ahead of any message about groups.
  if (const int status = files.Finish(outcome, replace); status != ExitOk) return status;
  // Comes after OUT is settled, so a run can put OUT in place and still return a failure status.
  if (auto failure = DecryptionFailure(outcome, Shown(options.in, "standard input"))) {
    return Failure(command, *failure);
  }
  return ExitOk;
}

}  // namespace

void AddFileCommands(CLI::App& root, Commands& commands) {
  CLI::App* encrypt = AddCommand(root, "encrypt-file", "encrypt a key file under the public key", EncryptFooter);
  auto encryptOptions = AddFileArguments(encrypt);
  const CLI::Option* seed = AddSeedOption(encrypt, &encryptOptions->seed, "seeds the encryption (0 to 4294967295)");
  // The callback copies the shared pointer, which keeps the strings alive for the parse and for
  // the run after it.
  commands.push_back({encrypt, [encryptOptions, seed] { return RunEncrypt(*encryptOptions, seed); }});

  CLI::App* decrypt = AddCommand(root, "decrypt-file", "decrypt a key file with the private key", DecryptFooter);
  auto decryptOptions = AddFileArguments(decrypt);
  commands.push_back({decrypt, [decryptOptions] { return RunDecrypt(*decryptOptions); }});
}
