/*
 * Registers a subcommand that shows how a seeded key set comes about and which curve its points
 * lie on. The callback reads the seed, lets WorkStandardTest do all the drawing and checking, and
 * copies the outcome into one Json document. That document is either printed as it is or passed to
 * the text printers. The text form also needs the working itself, for the kind of each draw and
 * for the formatted key set.
 */
#include "cli/trace/TraceStandardTest.h"

#include <cstdio>
#include <memory>
#include <string>

#include "cli/KeySetFile.h"
#include "cli/SeedOption.h"
#include "cli/trace/TraceOutput.h"
#include "engine/EccKeySet.h"
#include "teaching/StandardTestWorking.h"

namespace {

constexpr char Footer[] =
    "Shows the standard test as the program runs it: the seed of rand(), the field\n"
    "prime p, the coefficients a and b (b is drawn again while 4a^3 + 27b^2 = 0 mod\n"
    "p), the base point's x and its y as the integer square root of x^3 + a*x + b,\n"
    "the private key k, and the public key K = k*G. Since Gy is an integer square\n"
    "root and not a square root modulo p, G lies on y^2 = x^3 + a*x + b' with\n"
    "b' = Gy^2 - Gx^3 - a*Gx mod p, not on the curve of the printed b; K = k*G lies\n"
    "on G's curve, since the multiplication never reads b. The trace shows b' and\n"
    "checks both points against both curves. The same seed gives the same trace,\n"
    "and the key set at its end is the one 'keygen --seed N' prints.\n"
    "--json prints the same as one JSON object: integers as decimal strings.\n"
    "\n"
    "Example:\n"
    "  velantrix-cli trace standard-test --seed 7";

// Points at string literals, so copies can be returned freely and nothing has to be released.
struct Step {
  const char* name;
  const char* chinese;
  const char* english;
};

// Ky leaves the switch and takes the final return, which also gives the function a result on every
// path. Its explanations are empty because Ky shares the one printed for Kx.
Step StepOf(StandardTestValue which) {
  switch (which) {
    case StandardTestValue::P: return {"p", "200 位随机素数：域的模", "a random 200-bit prime: the field's modulus"};
    case StandardTestValue::A: return {"a", "30 位随机素数：系数 a", "a random 30-bit prime: the coefficient a"};
    case StandardTestValue::B: return {"b", "40 位随机素数：系数 b", "a random 40-bit prime: the coefficient b"};
    case StandardTestValue::Discriminant:
      return {"4a^3+27b^2 mod p", "判别式，非 0 则保留 b", "the discriminant: b is kept when it is not 0"};
    case StandardTestValue::Gx:
      return {"Gx", "30 位随机素数：基点的 x", "a random 30-bit prime: x of the base point G"};
    case StandardTestValue::Radicand: return {"Gx^3+a*Gx+b", "不取模的整数", "a plain integer, not reduced modulo p"};
    case StandardTestValue::Gy:
      return {"Gy", "整数平方根，不是模 p 的平方根", "its integer square root, not a square root modulo p"};
    case StandardTestValue::K: return {"k", "160 位随机素数：私钥", "a random 160-bit prime: the private key"};
    case StandardTestValue::Kx:
      return {"Kx", "公钥 K = k·G（k 有 160 位，乘积精确）", "the public key K = k*G (k has 160 digits: exact)"};
    case StandardTestValue::Ky: break;
  }
  return {"Ky", "", ""};
}

// These are the names in the JSON output. They differ from StepOf's for the discriminant and the
// radicand, where the text shows a formula and the JSON a plain key.
const char* JsonName(StandardTestValue which) {
  switch (which) {
    case StandardTestValue::P: return "p";
    case StandardTestValue::A: return "a";
    case StandardTestValue::B: return "b";
    case StandardTestValue::Discriminant: return "discriminant";
    case StandardTestValue::Gx: return "Gx";
    case StandardTestValue::Radicand: return "radicand";
    case StandardTestValue::Gy: return "Gy";
    case StandardTestValue::K: return "k";
    case StandardTestValue::Kx: return "Kx";
    case StandardTestValue::Ky: break;
  }
  return "Ky";
}

// "y2" is the left side, "printed" the right side with b, and "actual" the right side with b'.
// Take p = 23, a = 1, b = 2 and Gx = 3: the radicand is 32, Gy is 5 and b' = 25 - 27 - 3 = 18 mod
// 23. Then y2 is 2, printed is 9 and actual is 2, so G is on the curve of b' alone.
Json CheckJson(const CurvePointCheck& check) {
  return Json{{"y2", check.left},
              {"printed", check.printed},
              {"actual", check.actual},
              {"on_printed", check.OnPrinted()},
              {"on_actual", check.OnActual()}};
}

// Which curve G and K lie on: "b_prime", "b" when b' = b, or "none" when K is off G's curve.
Json CurveJson(const StandardTestCurve& curve) {
  Json json{{"b_prime", curve.bPrime}, {"g", CheckJson(curve.g)}, {"k", CheckJson(curve.k)}};
  // Being off G's curve is tested first, so a square radicand counts only when both points pass.
  // With p = 23, a = 1, b = 6 and Gx = 3 the radicand is 36, Gy is 6 and b' = 36 - 27 - 3 = 6 = b,
  // which gives "b" if K passes too.
  const char* liesOn = !curve.g.OnActual() || !curve.k.OnActual() ? "none" : curve.radicandSquare ? "b" : "b_prime";
  json["lies_on"] = liesOn;
  return json;
}

// The point's letter is built into the labels: "G" gives "Gx^3+a*Gx+b mod p". The three values are
// printed for comparison, and PrintCurve states the conclusion after both points.
void PrintCheck(const char* point, const Json& check) {
  const std::string x = std::string(point) + "x";
  Value(0, std::string(point) + "y^2 mod p", check["y2"].get<std::string>());
  Value(0, x + "^3+a*" + x + "+b mod p", check["printed"].get<std::string>());
  Value(0, x + "^3+a*" + x + "+b' mod p", check["actual"].get<std::string>());
}

void PrintCurve(const Json& curve) {
  Explain(0, "Gy 是整数平方根，不是模 p 的平方根：G 所在曲线的常数项为 b′ = Gy² − Gx³ − a·Gx mod p",
          "Gy is an integer square root, not one modulo p: G's curve has b' = Gy^2 - Gx^3 - a*Gx mod p");
  Value(0, "b'", curve["b_prime"].get<std::string>());
  Explain(0, "检查 G：y² mod p 与两条曲线的右边", "checking G: y^2 mod p against the right side of both curves");
  PrintCheck("G", curve["g"]);
  Explain(0, "K = k·G 的乘法不读 b：K 在 G 的曲线上", "the multiplication K = k*G never reads b: K is on G's curve");
  PrintCheck("K", curve["k"]);
  // The three branches match the three strings CurveJson can write; a new one there would end up
  // in the last branch, which speaks of infinity.
  if (curve["lies_on"] == "b") {
    Explain(0, "此例 b′ = b：Gx³ + a·Gx + b 恰为平方数，G 与 K 在所印的曲线上",
            "here b' = b: Gx^3 + a*Gx + b is a perfect square, and G and K are on the printed curve");
  } else if (curve["lies_on"] == "b_prime") {
    Explain(0, "G 与 K 在 y² = x³ + a·x + b′ 上，不在所印的 b 的曲线上",
            "G and K lie on y^2 = x^3 + a*x + b', not on the curve of the printed b");
  } else {
    Explain(0, "K 不在 G 的曲线上：k·G 的乘法遇到了无穷远点", "K is not on G's curve: k*G met the point at infinity");
  }
}

// Both parameters must come from the same run: the kind of a draw is taken from the working and
// its value from the document.
void PrintText(const Json& trace, const StandardTestWorking& working) {
  Explain(0, "标准测试：以种子初始化 rand()，再依次抽取", "the standard test: rand() is seeded, then each value drawn");
  Value(0, "seed", trace["seed"].get<std::string>());
  // One index serves both lists because the callback adds one entry to "draws" for each draw, in
  // the same order and without skipping.
  for (std::size_t i = 0; i < working.draws.size(); ++i) {
    const StandardTestValue which = working.draws[i].which;
    const Step step = StepOf(which);
    // Ky goes directly under its predecessor's value without an empty explanation line.
    if (which != StandardTestValue::Ky) Explain(0, step.chinese, step.english);
    Value(0, step.name, trace["draws"][i]["value"].get<std::string>());
  }
  PrintCurve(trace["curve"]);
  Explain(0, "密钥组，即 keygen 的输出", "the key set, as keygen prints it");
  // fputs writes the text as it stands, with no format interpretation and no added newline.
  std::fputs(FormatKeySet(working.keys).c_str(), stdout);
}

}  // namespace

void AddTraceStandardTest(CLI::App& trace, Commands& commands) {
  CLI::App* command = AddCommand(trace, "standard-test", "the draws of keygen, then K = k*G", Footer);
  // The parser writes to these two objects after this function has returned, so they live on the
  // heap and the callback holds a share in them.
  auto seedText = std::make_shared<std::string>();
  auto json = std::make_shared<bool>(false);
  CLI::Option* seed = AddSeedOption(command, seedText.get(), "stands in for the time in seconds (0 to 4294967295)");
  command->add_flag("--json", *json, "print one JSON object");
  commands.push_back({command, [seedText, json, seed] {
                        std::optional<unsigned> second;
                        // A seed that cannot be read ends the command here, before anything is
                        // drawn or printed.
                        if (!ReadSeedOption(seed, *seedText, second)) {
                          return UsageError("trace standard-test", SeedRange);
                        }
                        const StandardTestWorking working = WorkStandardTest(second);
                        const EccKeySet& keys = working.keys;
                        // The seed comes from the working and not from second, which is an
                        // optional and starts out empty.
                        Json document{{"format", TraceFormat}, {"trace", "standard-test"}, {"seed", working.seed}};
                        Json draws = Json::array();
                        for (const StandardTestDraw& draw : working.draws) {
                          draws.push_back({{"name", JsonName(draw.which)}, {"value", draw.value}});
                        }
                        document["draws"] = draws;
                        // Starts as null and becomes an object with the first key. The order of
                        // EccKeySetMembers is therefore the order of the keys in the output.
                        Json keySet;
                        for (const EccKeySetMember& member : EccKeySetMembers) {
                          // Each table entry holds a name and a pointer to member, which picks the
                          // matching number out of keys. A member added to the table appears here
                          // without further change.
                          keySet[member.name] = Decimal(&(keys.*member.member));
                        }
                        document["key_set"] = keySet;
                        document["curve"] = CurveJson(working.curve);
                        if (*json) {
                          PrintJson(document);
                        } else {
                          PrintText(document, working);
                        }
                        // The status does not depend on "lies_on"; the outcome of the curve checks
                        // is reported in the output only.
                        return ExitOk;
                      }});
}
