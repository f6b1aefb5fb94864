#include "cli/trace/TraceFiles.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/KeySetFile.h"
#include "cli/Messages.h"
#include "cli/SeedOption.h"
#include "cli/trace/TraceOutput.h"
#include "teaching/FileWorking.h"

namespace {

// The traces take key sets over any prime, so that a class can follow a small
// field by hand; what a p of fewer bits than a piece does is shown, not refused.
constexpr int TracePrimeBits = 2;

constexpr char EncryptFooter[] =
    "Shows encrypt-file at work on IN: the random r (a 100-bit prime, one per file),\n"
    "C1 = r*G and the secret point S = r*K; then for each 40-byte group its two\n"
    "pieces, M1 and M2 (each piece with the marker byte ff on top, read as a\n"
    "little-endian integer), C2 = (M1, M2) + S with the chord's slope, and the four\n"
    "records C2x, C2y, C1x, C1y as written. With the same --seed N the records are\n"
    "the bytes 'encrypt-file KEYSET IN OUT --seed N' writes. A key set over a small\n"
    "p (as P = 23) is traced too, with a note: encrypt-file refuses it, since a piece\n"
    "of the message is not below p and cannot come back.\n"
    "--json prints the same as one JSON object: integers as decimal strings, bytes\n"
    "as lowercase hex.\n"
    "\n"
    "Example:\n"
    "  velantrix-cli keygen --seed 7 --out keys.txt\n"
    "  printf 'hello' > message.bin\n"
    "  velantrix-cli trace encrypt-file keys.txt message.bin --seed 1";

constexpr char DecryptFooter[] =
    "Shows decrypt-file at work on IN: for each group of four records, C2 and C1,\n"
    "T = k*C1 (computed again only for a new C1), M = C2 - T = C2 + (Tx, -Ty) with\n"
    "the chord's slope, M1 and M2, and the bytes written (each piece without its\n"
    "marker). The bytes are those 'decrypt-file KEYSET IN OUT' writes; like it, the\n"
    "trace exits with status 1 when a group does not carry its pieces.\n"
    "--json prints the same as one JSON object: integers as decimal strings, bytes\n"
    "as lowercase hex.\n"
    "\n"
    "Example:\n"
    "  velantrix-cli trace decrypt-file keys.txt message.enc";

struct Options {
  std::string keys;
  std::string in;
  std::string seed;
  bool json = false;
};

Json LambdaJson(bool hasValue, const std::string& lambda) { return hasValue ? Json(lambda) : Json(); }

Json EncryptionGroupJson(const EncryptionGroupWorking& g) {
  Json group{{"index", g.index}, {"bytes", Hex(g.bytes)}};
  group["piece1"] = Hex(g.piece1);
  group["piece2"] = Hex(g.piece2);
  group["m1_bytes"] = Hex(g.m1Bytes);
  group["m2_bytes"] = Hex(g.m2Bytes);
  group["m1"] = g.m1;
  group["m2"] = g.m2;
  group["has_value"] = g.hasValue;
  group["lambda"] = LambdaJson(g.hasValue, g.lambda);
  group["c2"] = PointJson(g.c2);
  Json records = Json::array();
  for (const Bytes& record : g.records) records.push_back(Hex(record));
  group["records"] = records;
  return group;
}

Json DecryptionGroupJson(const DecryptionGroupWorking& g) {
  Json group{{"index", g.index}, {"c2", PointJson(g.c2)}, {"c1", PointJson(g.c1)}};
  group["t"] = PointJson(g.t);
  group["t_computed"] = g.tComputed;
  group["has_value"] = g.hasValue;
  group["lambda"] = LambdaJson(g.hasValue, g.lambda);
  group["m1"] = g.m1;
  group["m2"] = g.m2;
  group["carries_pieces"] = g.carriesPieces;
  group["bytes"] = Hex(g.bytes);
  return group;
}

// IN, or standard input for '-'; closed when it goes.
class Input {
 public:
  Input() = default;
  ~Input() {
    if (m_file != nullptr && m_file != stdin) std::fclose(m_file);
  }
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  bool Open(const std::string& path) {
    m_file = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
    return m_file != nullptr;
  }
  FILE* File() const { return m_file; }

 private:
  FILE* m_file = nullptr;
};

std::string InName(const std::string& path) { return path == "-" ? "standard input" : "'" + path + "'"; }

// The key set read (small primes allowed) and IN opened, as both traces need
// them; the status to exit with when either cannot be.
std::optional<int> ReadKeysAndOpen(const char* command, const Options& options, EccKeySet& keys, Input& in) {
  if (options.keys == "-" && options.in == "-") {
    return UsageError(command, "KEYSET and IN cannot both be standard input");
  }
  std::string error;
  if (!ReadKeySetFile(options.keys, &keys, &error, TracePrimeBits)) return Failure(command, error);
  if (!in.Open(options.in)) return Failure(command, "cannot open " + InName(options.in) + ": " + FileReason(errno));
  return std::nullopt;
}

void PrintEncryptText(const Json& trace) {
  Explain(0, "每个文件一个随机数 r：100 位素数", "one random r per file: a 100-bit prime");
  Value(0, "r", trace["r"].get<std::string>());
  Explain(0, "C1 = r·G，每组都写出（乘法窗口使 r 作用为 r·2^60）",
          "C1 = r*G, written with every group (the window applies r as r*2^60)");
  Value(0, "C1", PointText(trace["c1"]));
  Explain(0, "S = r·K，密钥点，不写出", "S = r*K, the secret point, never written");
  Value(0, "S", PointText(trace["s"]));
  if (trace["small_p"].get<bool>()) {
    Explain(0, "p 不足 169 位：消息片不小于 p，解密无法还原；encrypt-file 拒绝此密钥组",
            "p has under 169 bits: a piece is not below p and cannot come back; encrypt-file refuses this key set");
  }
  for (const Json& group : trace["groups"]) {
    std::printf("group %d (%zu bytes)\n", group["index"].get<int>(), group["bytes"].get<std::string>().size() / 2);
    Value(2, "bytes", group["bytes"].get<std::string>());
    Explain(2, "前 20 字节与其余字节为两片", "the first 20 bytes and the rest are the two pieces");
    Value(2, "piece 1", group["piece1"].get<std::string>());
    Value(2, "piece 2", group["piece2"].get<std::string>());
    Explain(2, "每片加标记 ff 于最高字节，按小端读为整数；无第二片则 M2 = 0",
            "each piece with the marker ff on top, read little-endian; no second piece: M2 = 0");
    Value(2, "M1 bytes", group["m1_bytes"].get<std::string>());
    Value(2, "M2 bytes", group["m2_bytes"].get<std::string>());
    Value(2, "M1", group["m1"].get<std::string>());
    Value(2, "M2", group["m2"].get<std::string>());
    if (trace["small_p"].get<bool>()) {
      Explain(2, "M 不小于 p：超出弦加法的前提，C2 只是程序算出的值",
              "M is not below p, outside what the chord expects: C2 is only what the program computes");
    }
    Explain(2, "C2 = (M1, M2) + S，弦的斜率 λ", "C2 = (M1, M2) + S, by the chord of slope λ");
    Value(2, "λ", group["has_value"].get<bool>() ? group["lambda"].get<std::string>() : "none: C2 kept as it was");
    Value(2, "C2", PointText(group["c2"]));
    Explain(2, "写出的四条记录：C2x C2y C1x C1y", "the four records as written: C2x, C2y, C1x, C1y");
    static const char* const Names[] = {"C2x record", "C2y record", "C1x record", "C1y record"};
    std::size_t i = 0;
    for (const Json& record : group["records"]) Value(2, i < 4 ? Names[i++] : "record", record.get<std::string>());
  }
  Explain(0, "全部输出，即 encrypt-file 写出的字节", "the whole output, the bytes encrypt-file writes");
  Value(0, "output", trace["output"].get<std::string>());
}

void PrintDecryptText(const Json& trace) {
  for (const Json& group : trace["groups"]) {
    std::printf("group %d\n", group["index"].get<int>());
    Explain(2, "读出的记录：C2 与 C1", "the records read: C2 and C1");
    Value(2, "C2", PointText(group["c2"]));
    Value(2, "C1", PointText(group["c1"]));
    if (group["t_computed"].get<bool>()) {
      Explain(2, "T = k·C1，与加密时的 S 相同", "T = k*C1, the same point as S at encryption");
    } else {
      Explain(2, "C1 与上一组相同：沿用 T", "the same C1 as the group before: T is kept");
    }
    Value(2, "T", PointText(group["t"]));
    Explain(2, "M = C2 − T = C2 + (Tx, −Ty)，弦的斜率 λ", "M = C2 - T = C2 + (Tx, -Ty), by the chord of slope λ");
    Value(2, "λ", group["has_value"].get<bool>() ? group["lambda"].get<std::string>() : "none: M is zero");
    Value(2, "M1", group["m1"].get<std::string>());
    Value(2, "M2", group["m2"].get<std::string>());
    if (group["carries_pieces"].get<bool>()) {
      Explain(2, "去掉标记 ff 后写出的字节", "the bytes written: each piece without its marker");
    } else {
      Explain(2, "没有带标记的片：文件已损坏或不属于此密钥组",
              "no piece with its marker: damaged, or not for this key set");
    }
    Value(2, "bytes", group["bytes"].get<std::string>());
  }
  Explain(0, "全部输出，即 decrypt-file 写出的字节", "the whole output, the bytes decrypt-file writes");
  Value(0, "output", trace["output"].get<std::string>());
}

int RunEncrypt(const Options& options, const CLI::Option* seedOption) {
  const char* command = "trace encrypt-file";
  std::optional<unsigned> seed;
  if (!ReadSeedOption(seedOption, options.seed, seed)) return UsageError(command, SeedRange);
  EccKeySet keys;
  Input in;
  if (auto status = ReadKeysAndOpen(command, options, keys, in)) return *status;

  const EncryptionWorking working = WorkFileEncryption(keys, in.File(), seed);
  const FileOutcome& outcome = working.outcome;
  if (outcome.status == FileStatus::InputNotOpened) {
    return Failure(command, "cannot read " + InName(options.in) + ": " + FileReason(outcome.error));
  }
  Json trace{{"trace", "encrypt-file"}, {"seed", seed ? Json(std::to_string(*seed)) : Json()}};
  trace["p_bits"] = working.pBits;
  trace["small_p"] = working.pBits < MinPrimeBits;
  if (working.secret) {
    trace["r"] = working.secret->r;
    trace["c1"] = PointJson(working.secret->c1);
    trace["s"] = PointJson(working.secret->s);
  }
  Json groups = Json::array();
  for (const EncryptionGroupWorking& group : working.groups) groups.push_back(EncryptionGroupJson(group));
  trace["groups"] = groups;
  trace["output"] = Hex(working.output);
  if (options.json) {
    PrintJson(trace);
  } else {
    PrintEncryptText(trace);
  }
  return ExitOk;
}

int RunDecrypt(const Options& options) {
  const char* command = "trace decrypt-file";
  EccKeySet keys;
  Input in;
  if (auto status = ReadKeysAndOpen(command, options, keys, in)) return *status;

  const DecryptionWorking working = WorkFileDecryption(keys, in.File());
  const FileOutcome& outcome = working.outcome;
  if (outcome.status == FileStatus::InputNotOpened) {
    return Failure(command, "cannot read " + InName(options.in) + ": " + FileReason(outcome.error));
  }
  Json groups = Json::array();
  for (const DecryptionGroupWorking& group : working.groups) groups.push_back(DecryptionGroupJson(group));
  Json trace{{"trace", "decrypt-file"}, {"groups", groups}};
  trace["failed_groups"] = outcome.failedGroups;
  trace["output"] = Hex(working.output);
  if (options.json) {
    PrintJson(trace);
  } else {
    PrintDecryptText(trace);
  }
  if (outcome.failedGroups == 0) return ExitOk;
  return Failure(command, std::to_string(outcome.failedGroups) + " of " + std::to_string(outcome.groups) +
                              " groups did not decrypt to a piece with its end marker: the file was not encrypted "
                              "for this key set, or it is damaged");
}

std::shared_ptr<Options> AddArguments(CLI::App* command) {
  auto options = std::make_shared<Options>();
  command->add_option("KEYSET", options->keys, "key set file ('-': standard input)")->required();
  command->add_option("IN", options->in, "file to read ('-': standard input)")->required();
  command->add_flag("--json", options->json, "print one JSON object");
  return options;
}

}  // namespace

void AddTraceFiles(CLI::App& trace, Commands& commands) {
  CLI::App* encrypt =
      AddCommand(trace, "encrypt-file", "the groups of encrypt-file, C1, S and the records", EncryptFooter);
  auto encryptOptions = AddArguments(encrypt);
  const CLI::Option* seed = AddSeedOption(encrypt, &encryptOptions->seed, "seeds the encryption (0 to 4294967295)");
  commands.push_back({encrypt, [encryptOptions, seed] { return RunEncrypt(*encryptOptions, seed); }});

  CLI::App* decrypt =
      AddCommand(trace, "decrypt-file", "the groups of decrypt-file, T = k*C1 and M = C2 - T", DecryptFooter);
  auto decryptOptions = AddArguments(decrypt);
  commands.push_back({decrypt, [decryptOptions] { return RunDecrypt(*decryptOptions); }});
}
