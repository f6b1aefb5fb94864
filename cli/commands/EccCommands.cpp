// show, mul and add.

#include "cli/commands/EccCommands.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/DecimalText.h"
#include "cli/KeySetFile.h"
#include "engine/CurveArithmetic.h"
#include "engine/EccKeySet.h"
#include "engine/IntCodecs.h"
#include "engine/KeyGeneration.h"
#include "engine/MpInt.h"

namespace {

constexpr char ShowFooter[] =
    "The main window shows each number cut to an even count of digits: the last\n"
    "digit of an odd-length number is dropped (321 shows as 32), so X or Y may be one\n"
    "digit shorter than Kx or Ky in the key set. That is the program's display, not a\n"
    "fault.\n"
    "\n"
    "Example:\n"
    "  velantrix-cli keygen --seed 7 > keys.txt\n"
    "  velantrix-cli show keys.txt";

// In the examples (3, 6) has order 5. For K = 6, 2^158 is 4 mod 5 and 3*4 = 12 is 2, so the result
// is 2*(3, 6) = (80, 10). For K = 5, the failed addition leaves 4*(3, 6), and positions 3 to 159
// double it 157 times: 4*2^157 is 3 mod 5, which gives 3*(3, 6) = (80, 87).
constexpr char MulFooter[] =
    "mul multiplies as the program does: a double-and-add over positions 1 to 159 of\n"
    "K's binary digits, always 159 doublings. A K of n = 160 binary digits gives\n"
    "K*(X, Y); a shorter one gives (K*2^(160-n))*(X, Y), so K = 0 and K = 1 both give\n"
    "2^159*(X, Y); a longer one gives (K div 2^(n-160))*(X, Y).\n"
    "A doubling or addition of the chain whose result is the point at infinity has no\n"
    "value the program can hold; it keeps its running point and goes on. mul then\n"
    "still prints what the program computes, names the first such position on\n"
    "stderr, and exits with status 1: the result is not the scalar multiple.\n"
    "P must be a prime, X and Y below P. The point is not checked: without B no\n"
    "command can tell whether it lies on a curve, and a point on none still gives\n"
    "a result and status 0. 'curve P A B --point X Y' checks a point of a small\n"
    "curve.\n"
    "\n"
    "Example, on y^2 = x^3 + 2x + 3 over GF(97):\n"
    "  velantrix-cli mul 97 2 3 6 3        prints 80 10, (3*2^158)*(3, 6)\n"
    "  velantrix-cli mul 97 2 3 6 5        prints 80 87 and exits with status 1: 4*(3, 6)\n"
    "                                      + (3, 6), the addition at position 2, is the\n"
    "                                      point at infinity";

// The example worked out: the slope is (10 - 6)/(17 - 3) = 2/7, and 7*14 = 98 is 1 mod 97, so it
// is 2*14 = 28. Then x = 28^2 - 3 - 17 = 764, which is 85, and y = 28*(3 - 85) - 6 = -2302, which
// is 26.
constexpr char AddFooter[] =
    "Prints \"X Y\", or \"infinity\" when the sum is the point at infinity (the points\n"
    "share x and not y, or a point with y = 0 is added to itself). P must be a\n"
    "prime, the coordinates below P. The points are not checked: without B no\n"
    "command can tell whether they lie on a curve, and points on none still give a\n"
    "result and status 0. 'curve P A B --point X Y' checks a point of a small\n"
    "curve.\n"
    "\n"
    "Example, on y^2 = x^3 + 2x + 3 over GF(97):\n"
    "  velantrix-cli add 97 2 3 6 17 10    prints 85 26";

// Holds plain pointers, so the texts must outlive the command; the callers pass string literals.
struct Argument {
  const char* name;
  const char* help;
};

// Decimal arguments of a command, as text until it runs.
struct DecimalArguments {
  std::vector<Argument> names;
  // texts[i] is the value given for names[i].
  std::vector<std::string> texts;
};

// Declares the names as required positional arguments, in the order given, which is also the order
// on the command line and the index order in ReadPointArguments. The caller must keep the returned
// pointer, since the parser writes into its strings later.
std::shared_ptr<DecimalArguments> AddDecimals(CLI::App* command, std::vector<Argument> names) {
  auto arguments = std::make_shared<DecimalArguments>();
  arguments->names = std::move(names);
  // Sized before the loop, because add_option keeps a reference to each string; growing the vector
  // afterwards could move them and leave the parser with dangling references.
  arguments->texts.resize(arguments->names.size());
  for (std::size_t i = 0; i < arguments->names.size(); ++i) {
    command->add_option(arguments->names[i].name, arguments->texts[i], arguments->names[i].help)->required();
  }
  return arguments;
}

// Reads the arguments into values: P, A, then the coordinates; checks that P is
// a prime and the coordinates are below it.
std::optional<int> ReadPointArguments(const std::string& command, const DecimalArguments& arguments,
                                      std::vector<MpInt>& values, std::size_t coordinates) {
  // values needs at least as many entries as there are names. The callers make it two longer and
  // use the rest for the result.
  for (std::size_t i = 0; i < arguments.names.size(); ++i) {
    if (auto error = ReadDecimal(arguments.names[i].name, arguments.texts[i], values[i].get())) {
      return UsageError(command, *error);
    }
  }
  // Over a composite P a slope may have no inverse, and the sum no meaning.
  mp_bool prime = MP_NO;
  // The test is probabilistic, with PrimeTrials rounds. An error from the library is treated like
  // a composite P.
  if (mp_prime_is_prime(values[0].get(), PrimeTrials, &prime) != MP_OKAY || prime != MP_YES) {
    return UsageError(command, "P must be a prime");
  }
  // Index 0 is P and 1 is A, so coordinates start at 2. With coordinates = 2, mul checks X and Y
  // and leaves K out, as a scalar may exceed P; with 4, add checks both points.
  for (std::size_t i = 2; i < 2 + coordinates; ++i) {
    if (mp_cmp(values[i].get(), values[0].get()) != MP_LT) {
      return UsageError(command, std::string(arguments.names[i].name) + " must be below P");
    }
  }
  // No value means that the command may go on; otherwise the caller returns the exit status it was
  // given.
  return std::nullopt;
}

void PrintPoint(const mp_int* x, const mp_int* y) {
  std::printf("%s %s\n", DecimalText(x).c_str(), DecimalText(y).c_str());
}

void AddShow(CLI::App& root, Commands& commands) {
  CLI::App* command = AddCommand(root, "show", "print K, X and Y as the main window shows them", ShowFooter);
  auto path = std::make_shared<std::string>();
  command->add_option("KEYSET", *path, "key set file ('-': standard input)")->required();
  commands.push_back({command, [path] {
                        EccKeySet keys;
                        std::string error;
                        // The key set is read when the command runs, not while the command line is
                        // parsed, so a bad file is a failure of the command and not a usage error.
                        if (!ReadKeySetFile(*path, &keys, &error)) return Failure("show", error);
                        std::printf("K=%s\nX=%s\nY=%s\n", DisplayDigits(&keys.k).c_str(),
                                    DisplayDigits(&keys.Kx).c_str(), DisplayDigits(&keys.Ky).c_str());
                        return ExitOk;
                      }});
}

void AddMul(CLI::App& root, Commands& commands) {
  CLI::App* command = AddCommand(root, "mul", "scalar multiple of (X, Y), printed \"X Y\"", MulFooter);
  auto arguments = AddDecimals(command, {{"P", "the prime of the field"},
                                         {"A", "the curve's coefficient a of y^2 = x^3 + a*x + b"},
                                         {"X", "x of the point"},
                                         {"Y", "y of the point"},
                                         {"K", "the scalar"}});
  commands.push_back({command, [arguments] {
                        // Entries 0 to 4 are P, A, X, Y and K in the order declared above; 5 and 6
                        // receive the result.
                        std::vector<MpInt> v(7);
                        if (auto status = ReadPointArguments("mul", *arguments, v, 2)) return *status;
                        // The order here is not that of the command line: result x and y, the
                        // point, the scalar, then A and P. These are all big integers, so the
                        // compiler would not notice two of them swapped.
                        const MultiplyReport report = ScalarMultiplyReporting(
                            v[5].get(), v[6].get(), v[2].get(), v[3].get(), v[4].get(), v[1].get(), v[0].get());
                        // Printed before the report is looked at, so standard output carries the
                        // computed point even when the command then ends with a failure.
                        PrintPoint(v[5].get(), v[6].get());
                        // Positions count from 1, so 0 is free to mean that every step of the
                        // chain had a value.
                        if (report.position == 0) return ExitOk;
                        return Failure("mul", std::string("the ") + (report.doubling ? "doubling" : "addition") +
                                                  " at position " + std::to_string(report.position) +
                                                  " had no value (the point at infinity, which the program cannot "
                                                  "hold); the result is not the scalar multiple");
                      }});
}

void AddAdd(CLI::App& root, Commands& commands) {
  CLI::App* command = AddCommand(root, "add", "sum of two points, printed \"X Y\" or \"infinity\"", AddFooter);
  auto arguments = AddDecimals(command, {{"P", "the prime of the field"},
                                         {"A", "the curve's coefficient a of y^2 = x^3 + a*x + b"},
                                         {"X1", "x of the first point"},
                                         {"Y1", "y of the first point"},
                                         {"X2", "x of the second point"},
                                         {"Y2", "y of the second point"}});
  commands.push_back({command, [arguments] {
                        // Entries 0 to 5 are P, A and the two points; 6 and 7 receive the sum.
                        std::vector<MpInt> v(8);
                        if (auto status = ReadPointArguments("add", *arguments, v, 4)) return *status;
                        // False means that the sum is the point at infinity, which has no
                        // coordinates, so entries 6 and 7 are not printed then. Unlike in mul,
                        // this is a proper answer, and the command still ends with ExitOk.
                        if (PointAddFinite(v[2].get(), v[3].get(), v[4].get(), v[5].get(), v[6].get(), v[7].get(),
                                           v[1].get(), v[0].get())) {
                          PrintPoint(v[6].get(), v[7].get());
                        } else {
                          std::puts("infinity");
                        }
                        return ExitOk;
                      }});
}

}  // namespace

void AddEccCommands(CLI::App& root, Commands& commands) {
  AddShow(root, commands);
  AddMul(root, commands);
  AddAdd(root, commands);
}
