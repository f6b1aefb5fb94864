#include "cli/trace/TraceStandardTest.h"

#include <cstdio>
#include <memory>
#include <string>

#include "cli/KeySetFile.h"
#include "cli/SeedOption.h"
#include "cli/trace/TraceOutput.h"
#include "teaching/StandardTestWorking.h"

namespace {

constexpr char Footer[] =
    "Shows the standard test as the program runs it: the seed of rand(), the field\n"
    "prime p, the coefficients a and b (b is drawn again while 4a^3 + 27b^2 = 0 mod\n"
    "p), the base point's x and its y as the integer square root of x^3 + a*x + b,\n"
    "the private key k, and the public key K = k*G. The same seed gives the same\n"
    "trace, and the key set at its end is the one 'keygen --seed N' prints.\n"
    "--json prints the same as one JSON object: integers as decimal strings.\n"
    "\n"
    "Example:\n"
    "  velantrix-cli trace standard-test --seed 7";

struct Step {
  const char* name;
  const char* chinese;
  const char* english;
};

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

void PrintText(const Json& trace, const StandardTestWorking& working) {
  Explain(0, "标准测试：以种子初始化 rand()，再依次抽取", "the standard test: rand() is seeded, then each value drawn");
  Value(0, "seed", trace["seed"].get<std::string>());
  for (std::size_t i = 0; i < working.draws.size(); ++i) {
    const StandardTestValue which = working.draws[i].which;
    const Step step = StepOf(which);
    if (which != StandardTestValue::Ky) Explain(0, step.chinese, step.english);
    Value(0, step.name, trace["draws"][i]["value"].get<std::string>());
  }
  Explain(0, "密钥组，即 keygen 的输出", "the key set, as keygen prints it");
  std::fputs(FormatKeySet(working.keys).c_str(), stdout);
}

}  // namespace

void AddTraceStandardTest(CLI::App& trace, Commands& commands) {
  CLI::App* command = AddCommand(trace, "standard-test", "the draws of keygen, then K = k*G", Footer);
  auto seedText = std::make_shared<std::string>();
  auto json = std::make_shared<bool>(false);
  CLI::Option* seed = AddSeedOption(command, seedText.get(), "stands in for the time in seconds (0 to 4294967295)");
  command->add_flag("--json", *json, "print one JSON object");
  commands.push_back({command, [seedText, json, seed] {
                        std::optional<unsigned> second;
                        if (!ReadSeedOption(seed, *seedText, second)) {
                          return UsageError("trace standard-test", SeedRange);
                        }
                        const StandardTestWorking working = WorkStandardTest(second);
                        const EccKeySet& keys = working.keys;
                        Json document{{"trace", "standard-test"}, {"seed", working.seed}};
                        Json draws = Json::array();
                        for (const StandardTestDraw& draw : working.draws) {
                          draws.push_back({{"name", JsonName(draw.which)}, {"value", draw.value}});
                        }
                        document["draws"] = draws;
                        Json keySet;
                        for (const auto& [name, value] :
                             {std::pair{"Gx", &keys.Gx}, std::pair{"Gy", &keys.Gy}, std::pair{"k", &keys.k},
                              std::pair{"a", &keys.a}, std::pair{"b", &keys.b}, std::pair{"Kx", &keys.Kx},
                              std::pair{"Ky", &keys.Ky}, std::pair{"p", &keys.p}}) {
                          keySet[name] = Decimal(value);
                        }
                        document["key_set"] = keySet;
                        if (*json) {
                          PrintJson(document);
                        } else {
                          PrintText(document, working);
                        }
                        return ExitOk;
                      }});
}
