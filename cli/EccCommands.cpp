// keygen, show, mul, add, encrypt-file and decrypt-file.

#include "cli/EccCommands.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cli/DecimalText.h"
#include "cli/KeySetFile.h"
#include "engine/CurveArithmetic.h"
#include "engine/EccKeySet.h"
#include "engine/FileEncryption.h"
#include "engine/IntCodecs.h"
#include "engine/KeyGeneration.h"
#include "engine/MpInt.h"

namespace {

// Integers parsed from the command line, released on return.
using Integers = std::vector<MpInt>;

// Parses args[i] as the integer called names[i]; a usage error otherwise.
std::optional<int> ParseIntegers(const CliArgs& args, const std::vector<const char*>& names, Integers& values) {
  // values needs room for at least as many integers as there are names; RunMul and RunAdd add two
  // more for the result. The count is checked first because args is indexed by the position of
  // each name.
  if (args.size() != names.size()) {
    return UsageError("expected " + std::to_string(names.size()) + " integers, got " + std::to_string(args.size()));
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!ParseDecimal(args[i], values[i].get())) {
      return UsageError(std::string(names[i]) + " is not a non-negative decimal integer: '" + args[i] + "'");
    }
  }
  // Over a composite P a slope may have no inverse, and the sum no meaning.
  mp_bool prime = MP_NO;
  // P must be the first name, as values[0] is tested here and used as the bound in CheckBelowP.
  // The test is probabilistic, with PrimeTrials rounds, and an error inside it is reported like a
  // composite.
  if (mp_prime_is_prime(values[0].get(), PrimeTrials, &prime) != MP_OKAY || prime != MP_YES) {
    return UsageError("P must be a prime");
  }
  return std::nullopt;
}

// Coordinates are field elements: below P.
std::optional<int> CheckBelowP(const std::vector<const char*>& names, Integers& values, std::size_t first,
                               std::size_t last) {
  // Both ends are included. ParseDecimal has already refused negative numbers, so being below P
  // puts a coordinate in 0 to P-1.
  for (std::size_t i = first; i <= last; ++i) {
    if (mp_cmp(values[i].get(), values[0].get()) != MP_LT) {
      return UsageError(std::string(names[i]) + " must be below P");
    }
  }
  return std::nullopt;
}

std::optional<unsigned> ParseSeed(const std::string& text) {
  MpInt value;
  // The bit count is checked before the conversion, which would keep just the low 32 bits:
  // 4294967295 has 32 bits and passes, 4294967296 has 33 and is refused.
  if (!ParseDecimal(text, value.get()) || mp_count_bits(value.get()) > 32) return std::nullopt;
  return static_cast<unsigned>(mp_get_mag_u32(value.get()));
}

// The arguments after sorting; seed stays empty when --seed was not given.
struct FileArgs {
  std::vector<std::string> positional;
  std::optional<unsigned> seed;
};

// Positional arguments, and --seed N where allowed.
std::optional<int> SplitFileArgs(const CliArgs& args, bool seedAllowed, FileArgs* out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Where no seed is allowed, --seed falls through to the next branch and is reported as an
    // unknown option. A lone "-" is kept as a positional argument.
    if (seedAllowed && args[i] == "--seed") {
      if (i + 1 == args.size()) return UsageError("--seed needs a value");
      out->seed = ParseSeed(args[++i]);
      if (!out->seed) return UsageError("--seed takes a decimal from 0 to 4294967295");
    } else if (args[i].size() > 1 && args[i][0] == '-') {
      return UsageError("unknown option '" + args[i] + "'");
    } else {
      out->positional.push_back(args[i]);
    }
  }
  return std::nullopt;
}

int FileError(const std::string& message) {
  std::fprintf(stderr, "velantrix-cli: %s\n", message.c_str());
  return 1;
}

// KEYSET IN OUT [--seed N]: the key set read, and OUT neither IN nor KEYSET,
// since creating it would empty that file before it is read.
std::optional<int> ParseFileCommand(const std::string& command, const CliArgs& args, bool seedAllowed, FileArgs* parsed,
                                    EccKeySet* keys) {
  // A returned status means the command is over and is passed straight up; nothing means go on.
  // All usage checks come before the key set is read, so a wrong call exits with 2 even if KEYSET
  // is unreadable too.
  if (auto status = SplitFileArgs(args, seedAllowed, parsed)) return status;
  const std::vector<std::string>& files = parsed->positional;
  if (files.size() != 3) return UsageError(command + " takes KEYSET IN OUT");
  for (std::size_t i = 0; i < 2; ++i) {
    std::error_code unused;
    // Compares the files themselves, not the spelling of their paths, so links and forms such as
    // "./a" and "a" are caught. With an error code the call does not throw, and an OUT that does
    // not exist yet gives false.
    if (std::filesystem::equivalent(files[i], files[2], unused)) {
      return UsageError(command + ": OUT '" + files[2] + "' is the same file as " + (i == 0 ? "KEYSET" : "IN"));
    }
  }
  std::string error;
  if (!ReadKeySetFile(files[0], keys, &error)) return FileError(error);
  return std::nullopt;
}

// Maps the outcome to the exit status and, for a failure, prints the path the outcome carries,
// which may be that of IN or OUT.
int ReportOutcome(const FileOutcome& outcome) {
  switch (outcome.status) {
    case FileStatus::Ok: return 0;
    case FileStatus::InputNotOpened: return FileError("cannot open '" + outcome.path + "'");
    case FileStatus::OutputNotCreated: return FileError("cannot create '" + outcome.path + "'");
    case FileStatus::OutputNotWritten: return FileError("cannot write '" + outcome.path + "'");
  }
  return 1;
}

void PrintPoint(mp_int* x, mp_int* y) { std::printf("%s %s\n", DecimalText(x).c_str(), DecimalText(y).c_str()); }

}  // namespace

int RunKeygen(const CliArgs& args) {
  FileArgs parsed;
  if (auto status = SplitFileArgs(args, true, &parsed)) return *status;
  if (!parsed.positional.empty()) return UsageError("keygen takes no arguments but --seed N");
  EccKeySet keys;
  if (parsed.seed) {
    // The clock given to RunStandardTest stands still at the seed: each call returns the same
    // second, so the time does not vary between runs with one seed.
    const std::time_t second = static_cast<std::time_t>(*parsed.seed);
    SetStandardTestClock([second] { return second; });
  }
  RunStandardTest(&keys);
  // Takes the fixed clock out again, so it does not outlast this command; without a seed there is
  // none to remove.
  SetStandardTestClock({});
  std::fputs(FormatKeySet(keys).c_str(), stdout);
  return 0;
}

int RunShow(const CliArgs& args) {
  if (args.size() != 1) return UsageError("show takes one key set file");
  EccKeySet keys;
  std::string error;
  if (!ReadKeySetFile(args[0], &keys, &error)) return FileError(error);
  std::printf("K=%s\nX=%s\nY=%s\n", DisplayDigits(&keys.k).c_str(), DisplayDigits(&keys.Kx).c_str(),
              DisplayDigits(&keys.Ky).c_str());
  return 0;
}

int RunMul(const CliArgs& args) {
  const std::vector<const char*> names = {"P", "A", "X", "Y", "K"};
  // Slots 0 to 4 hold the arguments in the order of names, 5 and 6 the resulting point. MpInt
  // releases them all on every return.
  Integers v(names.size() + 2);
  if (auto status = ParseIntegers(args, names, v)) return *status;
  // Just X and Y are coordinates; A and K are not held below P.
  if (auto status = CheckBelowP(names, v, 2, 3)) return *status;
  mp_int* x = v[5].get();
  mp_int* y = v[6].get();
  // The order differs from the command line: result, point, K, A, P. For "mul 23 1 3 10 2" the
  // point is (3, 10), K is 2, A is 1 and P is 23.
  ScalarMultiply(x, y, v[2].get(), v[3].get(), v[4].get(), v[1].get(), v[0].get());
  PrintPoint(x, y);
  return 0;
}

int RunAdd(const CliArgs& args) {
  const std::vector<const char*> names = {"P", "A", "X1", "Y1", "X2", "Y2"};
  Integers v(names.size() + 2);
  if (auto status = ParseIntegers(args, names, v)) return *status;
  // Slots 2 to 5 are the coordinates of both points; 6 and 7 receive the sum.
  if (auto status = CheckBelowP(names, v, 2, 5)) return *status;
  mp_int* x = v[6].get();
  mp_int* y = v[7].get();
  // A false result means the sum has no coordinates, so x and y are not printed. That is a valid
  // answer, as for a point and its negative, and the status is still 0.
  if (PointAddFinite(v[2].get(), v[3].get(), v[4].get(), v[5].get(), x, y, v[1].get(), v[0].get())) {
    PrintPoint(x, y);
  } else {
    std::puts("infinity");
  }
  return 0;
}

int RunEncryptFile(const CliArgs& args) {
  FileArgs parsed;
  EccKeySet keys;
  if (auto status = ParseFileCommand("encrypt-file", args, true, &parsed, &keys)) return *status;
  // Seeds rand() before the encryption starts and after the arguments are accepted. With --seed
  // the sequence repeats from run to run on the same C library; otherwise random_device supplies a
  // new start.
  std::srand(parsed.seed ? *parsed.seed : std::random_device{}());
  return ReportOutcome(EccEncryptFileAt(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, parsed.positional[1],
                                        parsed.positional[2]));
}

int RunDecryptFile(const CliArgs& args) {
  FileArgs parsed;
  EccKeySet keys;
  if (auto status = ParseFileCommand("decrypt-file", args, false, &parsed, &keys)) return *status;
  // Decryption needs the private K and the curve's a and p, whereas encryption takes the public
  // point and G. Positional 1 is IN and 2 is OUT; 0, the key set, has been read by then.
  return ReportOutcome(EccDecryptFileAt(&keys.k, &keys.a, &keys.p, parsed.positional[1], parsed.positional[2]));
}
