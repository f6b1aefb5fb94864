/*
 * Lists the points of a small curve and answers questions about given points, as text or JSON and,
 * on request, as a picture. Run validates P, A and B, converts the point options, computes the
 * sum, looks for a given point off the curve and only then computes multiples. The results are
 * gathered in Asked, which both printers read, so text and JSON rest on the same values. A point
 * off the curve still appears in the output, but it prevents the picture and makes the command
 * fail.
 */
#include "cli/commands/CurveCommand.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/OpenFiles.h"
#include "cli/DecimalText.h"
#include "cli/Messages.h"
#include "cli/PointArguments.h"
#include "cli/StandardOutput.h"
#include "cli/trace/CurveSvg.h"
#include "cli/trace/TraceOutput.h"
#include "teaching/SmallCurve.h"

namespace {

constexpr char Footer[] =
    "Lists the points of y^2 = x^3 + A*x + B over GF(P) for a prime P from 5 to\n"
    "997, found by trying every x and y, and the group order: the points and the\n"
    "point at infinity. A singular curve (4A^3 + 27B^2 = 0 mod P) is said to be\n"
    "one: its points are not a group, and no order is given. --point X Y says\n"
    "whether (X, Y) lies on the curve and, when it does, its order. --add X1 Y1 X2\n"
    "Y2 adds two points with the program's PointAdd, as 'add P A X1 Y1 X2 Y2' does,\n"
    "and prints the slope and the sum. A point may be given as O, the point at\n"
    "infinity. A point that is not on the curve is named, and the status is 1.\n"
    "--multiples X Y lists n*P until the point at infinity, and the order of P.\n"
    "--svg FILE draws the points on a P x P grid (x to the right, y upwards); with\n"
    "--add, the chord or tangent too, wrapped modulo P, the third point -R on it and\n"
    "the sum R marked; with --multiples, the cycle P, 2P, 3P, ... drawn and\n"
    "numbered. --json prints the same as one JSON object (cli/trace/schemas/).\n"
    "A, B and the coordinates must be below P. --svg does not replace an existing\n"
    "FILE without --force, and replaces a symbolic link rather than write through\n"
    "it; '--svg -' is standard output. FILE is written to a temporary file beside\n"
    "it and renamed when complete: a run that fails leaves an existing FILE as it\n"
    "was.\n"
    "\n"
    "Example, the curve of many textbooks:\n"
    "  velantrix-cli curve 23 1 1 --point 3 10 --add 3 10 9 7 --svg curve.svg";

// Filled by CLI11 during the parse. Points stay as text until ReadPoints, because a text may be a
// number or O.
struct Options {
  std::vector<std::string> point;
  std::vector<std::string> add;
  std::vector<std::string> multiples;
  std::string svg;
  bool force = false;
  bool json = false;
};

// The point at infinity, as a point argument may give it.
constexpr char InfinityName[] = "O";

// Points as X Y pairs or O, count of them; names by coordinate.
std::optional<std::string> ReadPoints(const std::vector<std::string>& texts, const char* const* names, long p,
                                      std::size_t count, std::vector<SmallPointOrO>& points) {
  MpInt value;
  points.clear();
  // Counts coordinate names, not texts: O is one text but passes over two names, so in "O 9 7" the
  // 9 is checked as X2.
  std::size_t name = 0;
  const std::string wanted =
      std::string(count == 1 ? "give one point, as X Y or " : "give two points, each as X Y or ") + InfinityName;
  for (std::size_t i = 0; i < texts.size();) {
    // Refuses texts that remain after the last point, such as the 5 in "O O 5". It also keeps name
    // inside the array, which has two entries for each point.
    if (points.size() == count) return wanted;
    if (texts[i] == InfinityName) {
      points.emplace_back(std::nullopt);
      ++i;
      name += 2;
      continue;
    }
    // An x without its y: "3 10 9" for two points gives "Y2 is required after X2".
    if (i + 1 >= texts.size()) return std::string(names[name + 1]) + " is required after " + names[name];
    long coordinates[2] = {0, 0};
    for (int c = 0; c < 2; ++c, ++name) {
      if (auto error = ReadDecimal(names[name], texts[i + c], value.get())) return error;
      // Compared as a big integer before the conversion to long, so that an overlong number is
      // refused and not cut to some smaller value.
      if (mp_cmp_d(value.get(), static_cast<mp_digit>(p)) != MP_LT) return std::string(names[name]) + " must be below P";
      coordinates[c] = mp_get_l(value.get());
    }
    points.emplace_back(SmallPoint{coordinates[0], coordinates[1]});
    i += 2;
  }
  // Too few points, as when "3 10" is given where two are wanted.
  if (points.size() != count) return wanted;
  return std::nullopt;
}

std::string PointText(SmallPoint point) { return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")"; }
std::string PointText(const SmallPointOrO& point) { return point ? PointText(*point) : std::string(InfinityName); }

// Integers of the curve as decimal strings, as in the traces; O is null.
Json PointJson(const SmallPointOrO& point) {
  if (!point) return Json();
  return Json{{"x", std::to_string(point->x)}, {"y", std::to_string(point->y)}};
}

Json Number(long v) { return Json(std::to_string(v)); }

// The first of points that is not on the curve.
std::optional<SmallPoint> OffCurve(const SmallCurve& curve, const std::vector<SmallPointOrO>& points) {
  for (const SmallPointOrO& point : points) {
    // O is passed over because it belongs to every curve.
    if (point && !curve.Contains(*point)) return point;
  }
  return std::nullopt;
}

int NotOnCurve(SmallPoint point) {
  return Failure("curve", PointText(point) + " is not on the curve; --point X Y checks a point");
}

// An existing FILE only with force; a link at FILE is replaced, not followed.
int WriteSvg(const std::string& path, const std::string& svg, bool force) {
  OutputFile out;
  // With Refuse, an existing file is reported here, before anything is written.
  const int created = out.Create(path, force ? ExistingFile::Replace : ExistingFile::Refuse);
  if (created == EEXIST) return Failure("curve", QuotedPath(path) + " exists; --force replaces it");
  if (created != 0) return Failure("curve", "cannot create " + QuotedPath(path) + ": " + FileReason(created));
  out.Write(svg.data(), svg.size());
  // The result of the write is taken from Commit, so success must not be reported before it
  // returns.
  if (const int error = out.Commit()) {
    // Keeps the check at the end of the run from telling the same failure a second time.
    if (path == StandardStreamName) StandardOutputFailureReported();
    // Tested again because a file may have appeared at the path after Create.
    if (error == EEXIST) return Failure("curve", QuotedPath(path) + " exists; --force replaces it");
    return Failure("curve", "failed to write " +
                                (path == StandardStreamName ? std::string("standard output") : QuotedPath(path)) +
                                ": " + FileReason(error));
  }
  return ExitOk;
}

// What the options ask of the curve, read from the model.
struct Asked {
  // Two levels: an empty outer optional means that --point was not given, an empty inner one that
  // the point is O.
  std::optional<SmallPointOrO> point;
  std::optional<SumPicture> sum;
  std::optional<SmallPoint> multiplesOf;
  // 1*P, 2*P and so on without the closing O, so the order of the point is the size plus one.
  // Stays empty when a given point is off the curve.
  std::vector<SmallPoint> multiples;
  std::optional<SmallPoint> off;  // the first given point not on the curve
};

// The top-level keys are the same whatever was asked, with null for the parts that were not, so a
// reader need not test for missing keys.
Json CurveJson(const SmallCurve& curve, const Asked& asked) {
  Json document{{"format", TraceFormat}, {"trace", "curve"}, {"p", Number(curve.p)}, {"a", Number(curve.a)}, {"b", Number(curve.b)}};
  document["discriminant"] = Number(curve.Discriminant());
  document["singular"] = curve.Singular();
  Json points = Json::array();
  for (const SmallPoint& point : curve.Points()) points.push_back(PointJson(point));
  // The extra one is the point at infinity, which Points() does not list: the curve 23 1 1 has 27
  // points and order 28. A singular curve gets null.
  document["order"] = curve.Singular() ? Json() : Json(points.size() + 1);
  document["points"] = points;
  document["off_curve"] = PointJson(asked.off);
  if (asked.point) {
    const SmallPointOrO& point = *asked.point;
    Json check{{"point", PointJson(point)}};
    // Both sides of the equation are given, so that a reader can see why a point is off the curve.
    // O has no coordinates to put into them.
    check["y2"] = point ? Number(curve.Left(point->y)) : Json();
    check["right"] = point ? Number(curve.Right(point->x)) : Json();
    const bool on = !point || curve.Contains(*point);
    check["on_curve"] = on;
    // SmallPointOrder is called only for a point on a curve that is not singular. O itself has
    // order 1, the identity after one step.
    check["order"] = !on || curve.Singular() ? Json() : Json(point ? SmallPointOrder(curve, *point) : 1);
    document["check"] = check;
  } else {
    document["check"] = Json();
  }
  if (asked.sum) {
    const SumPicture& sum = *asked.sum;
    Json json{{"first", PointJson(sum.first)}, {"second", PointJson(sum.second)}};
    json["line"] = !sum.HasLine() ? "none" : sum.Tangent() ? "tangent" : "chord";
    // Null without a line, and also when the sum is O: the line is then vertical and has no slope
    // modulo P.
    json["lambda"] = sum.HasLine() && sum.sum.result ? Number(sum.sum.lambda) : Json();
    json["third"] = PointJson(sum.Third(curve.p));
    json["result"] = PointJson(sum.sum.result);
    document["sum"] = json;
  } else {
    document["sum"] = Json();
  }
  if (asked.multiplesOf) {
    Json rows = Json::array();
    for (std::size_t n = 0; n < asked.multiples.size(); ++n) {
      // The index starts at 0 and the multiples at 1, so entry 0 is written as n = 1.
      rows.push_back(Json{{"n", n + 1}, {"point", PointJson(asked.multiples[n])}});
    }
    document["multiples"] = Json{{"point", PointJson(*asked.multiplesOf)},
                                 {"rows", rows},
                                 {"order", asked.multiples.empty() ? Json() : Json(asked.multiples.size() + 1)}};
  } else {
    document["multiples"] = Json();
  }
  return document;
}

void PrintCurveText(const SmallCurve& curve, const Asked& asked) {
  const std::vector<SmallPoint> points = curve.Points();
  // Notes, in Chinese and English, start with "#", which sets them apart from the lines that carry
  // results.
  std::printf("# 曲线 y² = x³ + A·x + B (mod P) 的点 / the points of y^2 = x^3 + A*x + B (mod P)\n");
  std::printf("curve = y^2 = x^3 + %ldx + %ld mod %ld\n", curve.a, curve.b, curve.p);
  if (curve.Singular()) {
    std::printf("# 4A³ + 27B² ≡ 0：奇异曲线，点不成群，没有群的阶 / 4A^3 + 27B^2 = 0 mod P: singular, the points are "
                "not a group and have no group order\n");
  }
  std::string line;
  for (const SmallPoint& q : points) line += (line.empty() ? "" : " ") + PointText(q);
  std::printf("points = %s\n", line.c_str());
  if (!curve.Singular()) {
    std::printf("# 群的阶：点数加无穷远点 / the group order: the points and the point at infinity\n");
    std::printf("order = %zu\n", points.size() + 1);
  }
  // The case of O must come first, since the next branch dereferences both optionals to reach the
  // coordinates.
  if (asked.point && !*asked.point) {
    std::printf("# O 是无穷远点：在每条曲线上，群的单位元 / O is the point at infinity: on every curve, the group's "
                "identity\n");
    std::printf("O is on the curve\n");
    if (!curve.Singular()) std::printf("point order = 1\n");
  } else if (asked.point) {
    const SmallPoint point = **asked.point;
    std::printf("# 检查 y² 与 x³ + A·x + B (mod P) / y^2 against x^3 + A*x + B (mod P)\n");
    std::printf("y^2 = %ld  x^3 + A*x + B = %ld\n", curve.Left(point.y), curve.Right(point.x));
    if (!curve.Contains(point)) {
      std::printf("%s is not on the curve\n", PointText(point).c_str());
    } else {
      std::printf("%s is on the curve\n", PointText(point).c_str());
      if (curve.Singular()) {
        std::printf("# 奇异曲线：点不成群，没有点的阶 / singular: the points are not a group, no point has an order\n");
      } else {
        std::printf("# 点的阶：n·P 为无穷远点的最小 n / the order of the point: least n with n*P at infinity\n");
        std::printf("point order = %ld\n", SmallPointOrder(curve, point));
      }
    }
  }
  // True when the first point off the curve is not the one that --point has just reported, so that
  // the same point is not named twice. The sum is then left out, as its branches follow with else.
  const bool offNotShown = asked.off && (!asked.point || !*asked.point || **asked.point != *asked.off);
  if (offNotShown) {
    std::printf("# 不在曲线上的点：不相加，不求倍数 / a point off the curve: no sum, no multiples\n");
    std::printf("%s is not on the curve\n", PointText(*asked.off).c_str());
  } else if (asked.sum && !asked.sum->HasLine()) {
    // One operand is O here, so the sum is the other operand and there is no slope to print.
    const SumPicture& sum = *asked.sum;
    std::printf("# O 是单位元：O + Q = Q，没有直线 / O is the identity: O + Q = Q, no line\n");
    std::printf("%s + %s = %s\n", PointText(sum.first).c_str(), PointText(sum.second).c_str(),
                PointText(sum.sum.result).c_str());
  } else if (asked.sum) {
    const SumPicture& sum = *asked.sum;
    if (sum.Tangent()) {
      std::printf("# 切线：λ = (3x₁² + A)/(2y₁) / the tangent: lambda = (3x1^2 + A)/(2y1)\n");
    } else {
      std::printf("# 弦：λ = (y₂ − y₁)/(x₂ − x₁) / the chord: lambda = (y2 - y1)/(x2 - x1)\n");
    }
    if (sum.sum.result) {
      // For P = 23, A = 1 and (3, 10) + (9, 7), the slope is -3/6 = -1/2 = 11, as 2 * 11 = 22 =
      // -1. Then x3 = 121 - 3 - 9 = 109 = 17 and y3 = 11 * (3 - 17) - 10 = -164 = 20, all modulo
      // 23.
      std::printf("lambda = %ld\n", sum.sum.lambda);
      std::printf("# x₃ = λ² − x₁ − x₂，y₃ = λ(x₁ − x₃) − y₁ / x3 = lambda^2 - x1 - x2, y3 = lambda*(x1 - x3) - y1\n");
      std::printf("%s + %s = %s\n", PointText(sum.first).c_str(), PointText(sum.second).c_str(),
                  PointText(*sum.sum.result).c_str());
    } else {
      std::printf("# 竖直线：和为无穷远点 / a vertical line: the sum is the point at infinity\n");
      // The sum has no coordinates here, so the word takes their place and no lambda is printed.
      std::printf("%s + %s = infinity\n", PointText(sum.first).c_str(), PointText(sum.second).c_str());
    }
  }
  // The list is empty when a given point is off the curve; without this test the lines below would
  // claim an order of 1.
  if (asked.multiplesOf && !asked.multiples.empty()) {
    std::printf("# n·P，每次加 P，直到无穷远点 O / n*P, adding P each time, until the point at infinity O\n");
    for (std::size_t n = 0; n < asked.multiples.size(); ++n) {
      std::printf("%zuP = %s\n", n + 1, PointText(asked.multiples[n]).c_str());
    }
    // The closing O is not in the list and is printed by itself: after 27 listed multiples comes
    // "28P = O", and the order is 28.
    std::printf("%zuP = O\n", asked.multiples.size() + 1);
    std::printf("# 点的阶：n·P 为 O 的最小 n / the order of the point: least n with n*P = O\n");
    std::printf("point order = %zu\n", asked.multiples.size() + 1);
  }
}

// Takes the CLI11 options besides their values because count() tells an option that was given from
// one left out.
int Run(const PointArguments& arguments, const Options& options, const CLI::Option* pointOption,
        const CLI::Option* addOption, const CLI::Option* multiplesOption, const CLI::Option* svgOption) {
  // One slot each for P, A and B, in the order AddCurveCommand registers them; Read fills them by
  // index.
  std::vector<MpInt> v(3);
  if (auto error = arguments.Read(v)) return UsageError("curve", *error);
  // Both bounds are tested on the big integer, before mp_get_l, so a prime too large for a long
  // ends in a usage error and is not cut.
  if (mp_cmp_d(v[0].get(), static_cast<mp_digit>(MaxSmallPrime)) == MP_GT) {
    return UsageError("curve", "P must be below 1000; 'mul' and 'add' take any prime");
  }
  if (mp_cmp_d(v[0].get(), static_cast<mp_digit>(MinSmallPrime)) == MP_LT) {
    return UsageError("curve", "P must be at least 5: over GF(2) and GF(3), 4A^3 + 27B^2 does not tell whether the "
                               "curve is singular");
  }
  // Read has already made sure that A and B are below P, so the three values fit a long once P is
  // within its bounds.
  const SmallCurve curve{mp_get_l(v[0].get()), mp_get_l(v[1].get()), mp_get_l(v[2].get())};

  Asked asked;
  std::vector<SmallPointOrO> points;
  std::vector<SmallPointOrO> operands;
  if (pointOption->count() > 0) {
    static const char* const Names[] = {"X", "Y"};
    if (auto error = ReadPoints(options.point, Names, curve.p, 1, points)) return UsageError("curve", *error);
    asked.point = points[0];
  }
  if (addOption->count() > 0) {
    static const char* const Names[] = {"X1", "Y1", "X2", "Y2"};
    if (auto error = ReadPoints(options.add, Names, curve.p, 2, operands)) return UsageError("curve", *error);
    // Runs before the search for points off the curve, so AddSmallPoints has to accept any
    // coordinates below P.
    asked.sum = SumPicture{operands[0], operands[1], AddSmallPoints(curve, operands[0], operands[1])};
  }
  if (multiplesOption->count() > 0) {
    static const char* const Names[] = {"X", "Y"};
    std::vector<SmallPointOrO> of;
    if (auto error = ReadPoints(options.multiples, Names, curve.p, 1, of)) return UsageError("curve", *error);
    // ReadPoints accepts O for every option, so it is refused here, before of[0] is dereferenced.
    if (!of[0]) return UsageError("curve", "--multiples takes a point X Y of the curve, not O");
    asked.multiplesOf = *of[0];
  }
  // The order decides which point is named when several are off the curve: the one of --point
  // first, then those of --add, then that of --multiples.
  std::vector<SmallPointOrO> given = points;
  given.insert(given.end(), operands.begin(), operands.end());
  if (asked.multiplesOf) given.emplace_back(*asked.multiplesOf);
  asked.off = OffCurve(curve, given);
  const std::optional<SmallPoint> off = asked.off;
  // A point off the curve in any of the options, not only in --multiples, leaves the list empty.
  if (asked.multiplesOf && !off) asked.multiples = SmallMultiples(curve, *asked.multiplesOf);

  if (options.json) {
    std::printf("%s\n", CurveJson(curve, asked).dump(2).c_str());
  } else {
    PrintCurveText(curve, asked);
  }
  // Comes after the printing, so that the output still shows the check, and before the picture, so
  // that a failed run neither creates nor replaces FILE.
  if (off) return NotOnCurve(*off);
  if (svgOption->count() > 0) {
    // An absent sum and an empty list of multiples are passed on as they are; --svg can be used
    // without --add or --multiples.
    return WriteSvg(options.svg, CurveSvg(curve, asked.sum, asked.multiples), options.force);
  }
  return ExitOk;
}

}  // namespace

void AddCurveCommand(CLI::App& root, Commands& commands) {
  CLI::App* command = AddCommand(root, "curve", "the points of a small curve, its order, and a picture", Footer);
  // Shared with the function stored below: CLI11 writes into these objects during the parse and
  // Run reads them later, when this function has long returned.
  auto arguments =
      std::make_shared<PointArguments>(command, std::vector<PointArgument>{{"P", "a prime below 1000", false},
                                                                           {"A", "the coefficient a, below P", true},
                                                                           {"B", "the coefficient b, below P", true}});
  auto options = std::make_shared<Options>();
  CLI::Option* point = command->add_option("--point", options->point, "check whether (X, Y), or O, is on the curve")
                           ->expected(1, 2)
                           ->type_name("X Y");
  // Two texts are enough for "O O", three when one point is O, and four for two pairs. CLI11
  // checks only the number; ReadPoints decides how the texts form points.
  CLI::Option* add = command->add_option("--add", options->add, "add two points, each X Y or O; drawn with --svg")
                         ->expected(2, 4)
                         ->type_name("X1 Y1 X2 Y2");
  CLI::Option* multiples = command->add_option("--multiples", options->multiples, "n*P until infinity, and P's order")
                               ->expected(2)
                               ->type_name("X Y");
  CLI::Option* svg = command->add_option("--svg", options->svg, "draw the points into FILE")->type_name("FILE");
  // needs() makes --force without --svg a parse error.
  command->add_flag("--force", options->force, "let --svg replace an existing file")->needs(svg);
  command->add_flag("--json", options->json, "print one JSON object");
  // The option pointers belong to the command, which belongs to root, so the stored function may
  // run only while root exists.
  commands.push_back({command, [arguments, options, point, add, multiples, svg] {
                        return Run(*arguments, *options, point, add, multiples, svg);
                      }});
}
