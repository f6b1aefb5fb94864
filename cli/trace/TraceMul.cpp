/*
 * Registers a subcommand that runs one scalar multiplication and shows its steps. The command's
 * callback reads the five numbers, has them worked by WorkMultiply, and collects the outcome in a
 * single Json document. The text printers read that document and not the working, so both output
 * forms show the same values, and a key renamed in a builder must be renamed in its printer too.
 * The optional textbook run goes into the same document under its own key. The exit status is
 * decided last, after the output is written.
 */
#include "cli/trace/TraceMul.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/PointArguments.h"
#include "cli/trace/TraceOutput.h"
#include "teaching/MultiplyWorking.h"
#include "teaching/TextbookMultiply.h"

namespace {

// In the example K = 3 is binary 11, so n = 2 and the result is (3*2^158)*G. With --summary one
// row is left, position 1, since the shifted-in digits are 0.
constexpr char Footer[] =
    "Shows the program's scalar multiplication position by position: positions 1\n"
    "to 159 of K's binary digits, each a doubling of the running point Q, then the\n"
    "addition G + Q when the digit there is 1. Position 0 is never read: Q starts at\n"
    "G. A K of fewer than 160 digits is shifted (the result is (K*2^(160-n))*G), and\n"
    "the trace says so. A sum whose result is the point at infinity has no value the\n"
    "program can hold: Q is kept, the step is marked, and the trace exits with status\n"
    "1 as mul does. The last line is what mul prints.\n"
    "--summary shows only the positions where an addition happens. --json prints\n"
    "the same as one JSON object: integers as decimal strings.\n"
    "\n"
    "Example, on y^2 = x^3 + x + 1 over GF(23), G = (3, 10):\n"
    "  velantrix-cli trace mul 23 1 3 10 3 --summary";

// Written by the option parser through the references bound in AddTraceMul, and read when the
// callback runs, after parsing.
struct Options {
  bool summary = false;
  bool textbook = false;
  bool json = false;
};

// A sum without a value has a null lambda, and "kept" then says what Q holds instead. With a value
// it is the other way round: "kept" is null. SumText relies on this pairing.
Json SumJson(const MultiplySum& sum) {
  // Both arms are wrapped in Json because a conditional expression needs one common type for the
  // string and the null.
  Json json{{"has_value", sum.hasValue}, {"lambda", sum.hasValue ? Json(sum.lambda) : Json()}};
  json["kept"] = sum.hasValue ? Json() : Json(sum.startPair ? "start_pair" : "q");
  json["point"] = PointJson(sum.point);
  return json;
}

// A point, or null for O.
Json MaybePointJson(const std::optional<PointValue>& point) { return point ? PointJson(*point) : Json(); }

// Here a null point is a proper result, O, unlike in SumJson, where infinity is a sum without a
// value. An empty lambda string becomes null, so that the printer can leave the slope out.
Json TextbookSumJson(const TextbookSum& sum) {
  return Json{{"lambda", sum.lambda.empty() ? Json() : Json(sum.lambda)}, {"point", MaybePointJson(sum.point)}};
}

// Takes no summary flag: all steps go into the document, and PrintTextbook does the filtering.
Json TextbookJson(const TextbookMultiply& textbook, const MultiplyWorking& working) {
  Json steps = Json::array();
  for (const TextbookStep& step : textbook.steps) {
    // The bit is stored as the number 0 or 1. PrintTextbook compares it with 0, and a Json false
    // does not equal a Json 0.
    Json row{{"digit", step.digit}, {"bit", step.bit ? 1 : 0}};
    row["double"] = TextbookSumJson(step.doubling);
    row["add"] = step.addition ? TextbookSumJson(*step.addition) : Json();
    row["q"] = MaybePointJson(step.q);
    steps.push_back(row);
  }
  Json json{{"digits", textbook.digits}, {"steps", steps}, {"result", MaybePointJson(textbook.result)}};
  // False whenever the textbook result is O, whatever the program's result holds. For the footer's
  // example it is false too: G has order 28 and 3*2^158 is 12 modulo 28, so the textbook gives 3*G
  // = (19, 5) and the program 12*G = (5, 4).
  json["same_as_program"] = textbook.result && *textbook.result == working.result;
  return json;
}

// "(x, y)", or "O" for null.
std::string MaybePointText(const Json& point) { return point.is_null() ? "O" : PointText(point); }

// Doubling G = (3, 10) on the footer's curve gives "2Q=(7, 12) λ=6"; the slope is left out when it
// is null.
std::string TextbookSumText(const char* label, const Json& sum) {
  std::string text = std::string(label) + "=" + MaybePointText(sum["point"]);
  if (!sum["lambda"].is_null()) text += " λ=" + sum["lambda"].get<std::string>();
  return text;
}

// Needs the whole document and not just its "textbook" part, since it also reads "summary",
// "first_without_value" and "result".
void PrintTextbook(const Json& trace) {
  const Json& textbook = trace["textbook"];
  Explain(0, "教科书的倍点加：K 自身的各位，Q 从最高位的 G 开始，O 为无穷远点",
          "textbook double-and-add over K's own digits: Q starts at G at the leading digit, O is the point at "
          "infinity");
  for (const Json& row : textbook["steps"]) {
    if (trace["summary"].get<bool>() && row["bit"] == 0) continue;
    std::string line = "digit " + std::to_string(row["digit"].get<int>()) + " bit " +
                       std::to_string(row["bit"].get<int>()) + "  " + TextbookSumText("2Q", row["double"]);
    if (!row["add"].is_null()) line += "  " + TextbookSumText("Q+G", row["add"]);
    line += "  Q=" + MaybePointText(row["q"]);
    std::printf("%s\n", line.c_str());
  }
  Explain(0, "教科书的结果 K·G", "the textbook's result K*G");
  Value(0, "K*G", MaybePointText(textbook["result"]));
  // The result may be labelled multiplier*G only if every sum had a value; otherwise it is shown
  // merely as what mul returns.
  if (trace["first_without_value"].is_null()) {
    Explain(0, "程序的结果是 multiplier·G（上面的 multiplier）", "the program's result is multiplier*G (multiplier above)");
    Value(0, "multiplier*G", PointText(trace["result"]));
  } else {
    Explain(0, "程序的乘法遇到无穷远点：其结果不是 multiplier·G",
            "the program's chain met the point at infinity: its result is not multiplier*G");
    Value(0, "mul's result", PointText(trace["result"]));
  }
  if (textbook["same_as_program"].get<bool>()) {
    Explain(0, "两者相同：K·G 与 multiplier·G 在 G 的阶下相等",
            "the same point: K and the multiplier agree modulo the order of G");
  } else {
    Explain(0, "两者不同：程序的窗口把 K 读作 multiplier", "they differ: the program's window reads K as the multiplier");
  }
}

// With summary set, rows are dropped here, so the JSON output is shortened as well and PrintText
// needs no filter. Each remaining row keeps its own position number, so gaps show where digits
// were 0.
Json PositionsJson(const MultiplyWorking& working, bool summary) {
  Json rows = Json::array();
  for (const MultiplyPosition& position : working.positions) {
    if (summary && !position.bit) continue;
    Json row{{"position", position.position}, {"bit", position.bit ? 1 : 0}};
    row["double"] = SumJson(position.doubling);
    row["add"] = position.addition ? SumJson(*position.addition) : Json();
    row["q"] = PointJson(position.q);
    rows.push_back(row);
  }
  return rows;
}

// The start pair is tested first because such a sum also has has_value false, and the second test
// would describe it as Q kept. For a sum with a value "kept" is null, which equals no string.
std::string SumText(const char* label, const Json& sum) {
  if (sum["kept"] == "start_pair") return std::string(label) + "=infinity, Q becomes the result pair's start (0, 0)";
  if (!sum["has_value"].get<bool>()) return std::string(label) + "=infinity, Q kept";
  return std::string(label) + "=" + PointText(sum["point"]) + " λ=" + sum["lambda"].get<std::string>();
}

void PrintText(const Json& trace) {
  Explain(0, "标量乘法：从左到右倍点加，窗口 159 位",
          "scalar multiplication: double and add from the left, 159 positions");
  std::printf("P = %s  A = %s  G = %s  K = %s\n", trace["p"].get<std::string>().c_str(),
              trace["a"].get<std::string>().c_str(), PointText(trace["g"]).c_str(),
              trace["k"].get<std::string>().c_str());
  Value(0, "K in base 2",
        trace["k_binary"].get<std::string>() + " (" + std::to_string(trace["k_digits"].get<int>()) + " digits)");
  // Exactly 160 digits need no remark. With 2 digits the result is (K*2^158)*G; with 170 digits
  // the last ten are not read.
  const int digits = trace["k_digits"].get<int>();
  if (digits < 160) {
    Explain(0, "K 不足 160 位：结果为 (K·2^(160−n))·G", "K is short: the result is (K*2^(160-n))*G");
  } else if (digits > 160) {
    Explain(0, "K 超过 160 位：位置 159 之后不读", "K is long: digits after position 159 are not read");
  }
  Value(0, "multiplier", trace["multiplier"].get<std::string>());
  Explain(0, "位置 0 不读，Q 从 G 开始", "position 0 is not read: Q starts at G");
  if (trace["summary"].get<bool>()) {
    Explain(0, "只列出有加法的位置（位为 1）", "only the positions with an addition (bit 1)");
  }
  Explain(0, "每个位置：先 2Q，位为 1 再加 G", "each position: 2Q, then G + Q when the bit is 1");
  for (const Json& row : trace["positions"]) {
    std::string line = "pos " + std::to_string(row["position"].get<int>()) + " bit " +
                       std::to_string(row["bit"].get<int>()) + "  " + SumText("2Q", row["double"]);
    if (!row["add"].is_null()) line += "  " + SumText("G+Q", row["add"]);
    line += "  Q=" + PointText(row["q"]);
    std::printf("%s\n", line.c_str());
  }
  if (!trace["first_without_value"].is_null()) {
    Explain(0, "有一步是无穷远点：结果不是标量倍数",
            "a step met the point at infinity: the result is not the multiple");
  }
  Explain(0, "结果，即 mul 的输出", "the result, as mul prints it");
  // Printed bare, without a name or brackets, to match mul's own output. The textbook part, if
  // present, follows this line.
  std::printf("%s %s\n", trace["result"]["x"].get<std::string>().c_str(),
              trace["result"]["y"].get<std::string>().c_str());
  if (trace.contains("textbook")) PrintTextbook(trace);
}

}  // namespace

// The callback runs after this function has returned, so it shares ownership of the arguments and
// options that the parser fills in.
void AddTraceMul(CLI::App& trace, Commands& commands) {
  CLI::App* command = AddCommand(trace, "mul", "the steps of mul P A X Y K", Footer);
  // The order of this list fixes the indexes in the callback: P is v[0], A v[1], X v[2], Y v[3]
  // and K v[4].
  auto arguments = std::make_shared<PointArguments>(
      command, std::vector<PointArgument>{{"P", "the prime of the field", false},
                                          {"A", "the curve's coefficient a of y^2 = x^3 + a*x + b", false},
                                          {"X", "x of the point", true},
                                          {"Y", "y of the point", true},
                                          {"K", "the scalar", false}});
  auto options = std::make_shared<Options>();
  command->add_flag("--summary", options->summary, "only the positions where an addition happens");
  command->add_flag("--textbook", options->textbook, "plain double-and-add of K beside the program's window");
  command->add_flag("--json", options->json, "print one JSON object");
  commands.push_back({command, [arguments, options] {
                        std::vector<MpInt> v(5);
                        if (auto error = arguments->Read(v)) return UsageError("trace mul", *error);
                        // The working takes the point first, then K, A and P, so the indexes are
                        // not in command-line order. WorkTextbookMultiply below is called with the
                        // same order.
                        const MultiplyWorking working =
                            WorkMultiply(v[2].get(), v[3].get(), v[4].get(), v[1].get(), v[0].get());
                        const MultiplyReport report = working.firstWithoutValue;
                        // The Json type keeps insertion order, so the order of these entries is
                        // the layout of the printed object.
                        Json document{{"format", TraceFormat},
                                      {"trace", "mul"},
                                      {"p", working.p},
                                      {"a", working.a},
                                      {"g", PointJson(working.g)},
                                      {"k", working.k},
                                      {"k_binary", working.kBinary},
                                      {"k_digits", working.kDigits},
                                      {"multiplier", working.multiplier},
                                      {"summary", options->summary}};
                        document["positions"] = PositionsJson(working, options->summary);
                        document["first_without_value"] = InfinityJson(report);
                        document["result"] = PointJson(working.result);
                        if (options->textbook) {
                          document["textbook"] = TextbookJson(
                              WorkTextbookMultiply(v[2].get(), v[3].get(), v[4].get(), v[1].get(), v[0].get()),
                              working);
                        }
                        if (options->json) {
                          PrintJson(document);
                        } else {
                          PrintText(document);
                        }
                        // Position 0 can serve as the mark for "every sum had a value" because the
                        // multiplication's steps start at position 1. A failure is reported only
                        // now, so the full trace has already been printed.
                        if (report.position == 0) return ExitOk;
                        return Failure("trace mul", std::string("the ") + (report.doubling ? "doubling" : "addition") +
                                                        " at position " + std::to_string(report.position) +
                                                        " had no value (the point at infinity); the result is not "
                                                        "the scalar multiple");
                      }});
}
