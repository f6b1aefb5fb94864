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
#include "teaching/SmallCurve.h"

namespace {

constexpr char Footer[] =
    "Lists the points of y^2 = x^3 + A*x + B over GF(P) for a prime P below 1000,\n"
    "found by trying every x and y, and the group order: the points and the point\n"
    "at infinity. --point X Y says whether (X, Y) lies on the curve and, when it\n"
    "does, its order. --add X1 Y1 X2 Y2 adds two points with the program's PointAdd,\n"
    "as 'add P A X1 Y1 X2 Y2' does, and prints the slope and the sum. --svg FILE\n"
    "draws the points on a P x P grid (y upwards); with --add, the chord or tangent\n"
    "too, wrapped modulo P, the third point -R on it and the sum R marked.\n"
    "A, B and the coordinates must be below P. --svg does not replace an existing\n"
    "FILE without --force, and replaces a symbolic link rather than write through\n"
    "it; '--svg -' is standard output. FILE is written to a temporary file beside\n"
    "it and renamed when complete: a run that fails leaves an existing FILE as it\n"
    "was.\n"
    "\n"
    "Example, the curve of many textbooks:\n"
    "  velantrix-cli curve 23 1 1 --point 3 10 --add 3 10 9 7 --svg curve.svg";

struct Options {
  std::vector<std::string> point;
  std::vector<std::string> add;
  std::string svg;
  bool force = false;
};

std::optional<std::string> ReadCoordinates(const std::vector<std::string>& texts, const char* const* names, long p,
                                           std::vector<long>& values) {
  MpInt value;
  values.clear();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (auto error = ReadDecimal(names[i], texts[i], value.get())) return error;
    if (mp_cmp_d(value.get(), static_cast<mp_digit>(p)) != MP_LT) return std::string(names[i]) + " must be below P";
    values.push_back(mp_get_l(value.get()));
  }
  return std::nullopt;
}

std::string PointText(SmallPoint point) { return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")"; }

// An existing FILE only with force; a link at FILE is replaced, not followed.
int WriteSvg(const std::string& path, const std::string& svg, bool force) {
  OutputFile out;
  const int created = out.Create(path, force ? ExistingFile::Replace : ExistingFile::Refuse);
  if (created == EEXIST) return Failure("curve", QuotedPath(path) + " exists; --force replaces it");
  if (created != 0) return Failure("curve", "cannot create " + QuotedPath(path) + ": " + FileReason(created));
  out.Write(svg.data(), svg.size());
  if (const int error = out.Commit()) {
    if (path == StandardStreamName) StandardOutputFailureReported();
    if (error == EEXIST) return Failure("curve", QuotedPath(path) + " exists; --force replaces it");
    return Failure("curve", "failed to write " +
                                (path == StandardStreamName ? std::string("standard output") : QuotedPath(path)) +
                                ": " + FileReason(error));
  }
  return ExitOk;
}

int Run(const PointArguments& arguments, const Options& options, const CLI::Option* pointOption,
        const CLI::Option* addOption, const CLI::Option* svgOption) {
  std::vector<MpInt> v(3);
  if (auto error = arguments.Read(v)) return UsageError("curve", *error);
  if (mp_cmp_d(v[0].get(), static_cast<mp_digit>(MaxSmallPrime)) == MP_GT) {
    return UsageError("curve", "P must be below 1000; 'mul' and 'add' take any prime");
  }
  const SmallCurve curve{mp_get_l(v[0].get()), mp_get_l(v[1].get()), mp_get_l(v[2].get())};

  std::optional<SmallPoint> point;
  std::optional<SumPicture> sum;
  std::vector<long> values;
  if (pointOption->count() > 0) {
    static const char* const Names[] = {"X", "Y"};
    if (auto error = ReadCoordinates(options.point, Names, curve.p, values)) return UsageError("curve", *error);
    point = SmallPoint{values[0], values[1]};
  }
  if (addOption->count() > 0) {
    static const char* const Names[] = {"X1", "Y1", "X2", "Y2"};
    if (auto error = ReadCoordinates(options.add, Names, curve.p, values)) return UsageError("curve", *error);
    SumPicture picture{{values[0], values[1]}, {values[2], values[3]}, {}};
    picture.sum = AddSmallPoints(curve, picture.first, picture.second);
    sum = picture;
  }

  const std::vector<SmallPoint> points = curve.Points();
  std::printf("# 曲线 y² = x³ + A·x + B (mod P) 的点 / the points of y^2 = x^3 + A*x + B (mod P)\n");
  std::printf("curve = y^2 = x^3 + %ldx + %ld mod %ld\n", curve.a, curve.b, curve.p);
  if (curve.Discriminant() == 0) {
    std::printf("# 4A³ + 27B² ≡ 0：奇异曲线，点不成群 / 4A^3 + 27B^2 = 0 mod P: singular, the points form no group\n");
  }
  std::string line;
  for (const SmallPoint& q : points) line += (line.empty() ? "" : " ") + PointText(q);
  std::printf("points = %s\n", line.c_str());
  std::printf("# 群的阶：点数加无穷远点 / the group order: the points and the point at infinity\n");
  std::printf("order = %zu\n", points.size() + 1);
  if (point) {
    const long left = curve.Left(point->y);
    const long right = curve.Right(point->x);
    std::printf("# 检查 y² 与 x³ + A·x + B (mod P) / y^2 against x^3 + A*x + B (mod P)\n");
    std::printf("y^2 = %ld  x^3 + A*x + B = %ld\n", left, right);
    if (left == right) {
      std::printf("%s is on the curve\n", PointText(*point).c_str());
      std::printf("# 点的阶：n·P 为无穷远点的最小 n / the order of the point: least n with n*P at infinity\n");
      std::printf("point order = %ld\n", SmallPointOrder(curve, *point));
    } else {
      std::printf("%s is not on the curve\n", PointText(*point).c_str());
    }
  }
  if (sum) {
    const bool tangent = sum->first == sum->second;
    if (tangent) {
      std::printf("# 切线：λ = (3x₁² + A)/(2y₁) / the tangent: lambda = (3x1^2 + A)/(2y1)\n");
    } else {
      std::printf("# 弦：λ = (y₂ − y₁)/(x₂ − x₁) / the chord: lambda = (y2 - y1)/(x2 - x1)\n");
    }
    if (sum->sum.result) {
      std::printf("lambda = %ld\n", sum->sum.lambda);
      std::printf("# x₃ = λ² − x₁ − x₂，y₃ = λ(x₁ − x₃) − y₁ / x3 = lambda^2 - x1 - x2, y3 = lambda*(x1 - x3) - y1\n");
      std::printf("%s + %s = %s\n", PointText(sum->first).c_str(), PointText(sum->second).c_str(),
                  PointText(*sum->sum.result).c_str());
    } else {
      std::printf("# 竖直线：和为无穷远点 / a vertical line: the sum is the point at infinity\n");
      std::printf("%s + %s = infinity\n", PointText(sum->first).c_str(), PointText(sum->second).c_str());
    }
  }
  if (svgOption->count() > 0) return WriteSvg(options.svg, CurveSvg(curve, sum), options.force);
  return ExitOk;
}

}  // namespace

void AddCurveCommand(CLI::App& root, Commands& commands) {
  CLI::App* command = AddCommand(root, "curve", "the points of a small curve, its order, and a picture", Footer);
  auto arguments =
      std::make_shared<PointArguments>(command, std::vector<PointArgument>{{"P", "a prime below 1000", false},
                                                                           {"A", "the coefficient a, below P", true},
                                                                           {"B", "the coefficient b, below P", true}});
  auto options = std::make_shared<Options>();
  CLI::Option* point = command->add_option("--point", options->point, "check whether (X, Y) is on the curve")
                           ->expected(2)
                           ->type_name("X Y");
  CLI::Option* add = command->add_option("--add", options->add, "add two points; drawn with --svg")
                         ->expected(4)
                         ->type_name("X1 Y1 X2 Y2");
  CLI::Option* svg = command->add_option("--svg", options->svg, "draw the points into FILE")->type_name("FILE");
  command->add_flag("--force", options->force, "let --svg replace an existing file")->needs(svg);
  commands.push_back(
      {command, [arguments, options, point, add, svg] { return Run(*arguments, *options, point, add, svg); }});
}
