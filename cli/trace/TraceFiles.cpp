/*
 * Registers and runs the two commands that trace file encryption and decryption, from reading the
 * key set to printing every group. Each run opens its inputs through ReadKeysAndOpen, hands a
 * stream to the worker that does the arithmetic, builds a JSON document from the result and prints
 * that as JSON or as text. Encryption first reads the input into bounded memory and works from
 * that copy; decryption works from the opened stream and prints what it found before it reports a
 * failure. The helpers that can stop a run return an optional exit status, where an empty one
 * means go on.
 */
#include "cli/trace/TraceFiles.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/OpenFiles.h"
#include "cli/DecryptionFailure.h"
#include "cli/KeySetFile.h"
#include "cli/Messages.h"
#include "cli/SeedOption.h"
#include "cli/trace/TraceOutput.h"
#include "teaching/FileWorking.h"

namespace {

// The traces take key sets over any prime, so that a class can follow a small
// field by hand; what a p of fewer bits than a piece does is shown, not refused.
constexpr int TracePrimeBits = 2;

// The most trace encrypt-file reads: its trace is held whole, some two hundred
// times the input, so that larger files are for encrypt-file.
constexpr std::size_t TraceInputLimit = std::size_t{64} << 10;

// The 64 KiB in this text and in the message of ReadBounded are written out by hand, so they do
// not follow a change of TraceInputLimit.
constexpr char EncryptFooter[] =
    "Shows encrypt-file at work on IN: the random r (a 100-bit prime, one per file),\n"
    "C1 = r*G and the secret point S = r*K; then for each 40-byte group its two\n"
    "pieces, M1 and M2 (each piece with the marker byte ff on top, read as a\n"
    "little-endian integer), C2 = (M1, M2) + S with the chord's slope, and the four\n"
    "records C2x, C2y, C1x, C1y as written. With the same --seed N the records are\n"
    "the bytes 'encrypt-file KEYSET IN OUT --seed N' writes; without --seed the\n"
    "trace prints the seed it drew, so that the same trace can be run again. Where\n"
    "r*G or r*K meets the point at infinity the trace says so at C1 or S. A key set\n"
    "over a small p (as P = 23) is traced too, with a note: encrypt-file refuses\n"
    "it, since a piece of the message is not below p and cannot come back.\n"
    "IN may hold at most 64 KiB (65536 bytes), since the whole trace is kept: a\n"
    "larger file, or a pipe or device that gives more (/dev/zero), is refused with\n"
    "status 1 at once. encrypt-file takes files up to 64 MiB.\n"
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
    "marker). The bytes are those 'decrypt-file KEYSET IN OUT' writes. On every\n"
    "IN the trace exits with decrypt-file's status and message: 1 when a group does\n"
    "not carry its pieces, or when a record has no end marker within 1048576 words\n"
    "(a damaged file, /dev/zero). Where k*C1 meets the point at infinity the trace\n"
    "says so at T. Over a small p (as P = 23) the pieces were not below p, and no\n"
    "group can carry them: the trace says that this is why.\n"
    "--json prints the same as one JSON object: integers as decimal strings, bytes\n"
    "as lowercase hex.\n"
    "\n"
    "Example:\n"
    "  velantrix-cli trace decrypt-file keys.txt message.enc";

// Each command has its own instance. The seed stays as text until ReadSeedOption turns it into a
// number, and only the encryption command binds it.
struct Options {
  std::string keys;
  std::string in;
  std::string seed;
  bool json = false;
};

// Gives JSON null when the chord had no slope, which keeps that case apart from a slope whose
// value is "0".
Json LambdaJson(bool hasValue, const std::string& lambda) { return hasValue ? Json(lambda) : Json(); }

// Integers are stored as decimal strings, because many JSON readers would round numbers of this
// size. The text form reads them back as strings too.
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
  // The order is kept as the worker gave it, since PrintEncryptText names the records by their
  // position.
  for (const Bytes& record : g.records) records.push_back(Hex(record));
  group["records"] = records;
  return group;
}

// t_computed tells whether T belongs to a new multiplication or was kept from the group before;
// the text form looks at it first to decide what to say about T.
Json DecryptionGroupJson(const DecryptionGroupWorking& g) {
  Json group{{"index", g.index}, {"c2", PointJson(g.c2)}, {"c1", PointJson(g.c1)}};
  group["t"] = PointJson(g.t);
  group["t_computed"] = g.tComputed;
  group["t_infinity"] = InfinityJson(g.tInfinity);
  group["has_value"] = g.hasValue;
  group["lambda"] = LambdaJson(g.hasValue, g.lambda);
  group["m1"] = g.m1;
  group["m2"] = g.m2;
  group["carries_pieces"] = g.carriesPieces;
  group["bytes"] = Hex(g.bytes);
  return group;
}

std::string InName(const std::string& path) {
  return path == StandardStreamName ? "standard input" : QuotedPath(path);
}

// The key set read (small primes allowed) and IN opened, as both traces need
// them; the status to exit with when either cannot be.
std::optional<int> ReadKeysAndOpen(const char* command, const Options& options, EccKeySet& keys, InputFile& in) {
  // Both arguments would draw on the same stream, and whatever the key set reader took would be
  // gone for IN. It is refused before anything is read.
  if (options.keys == StandardStreamName && options.in == StandardStreamName) {
    return UsageError(command, "KEYSET and IN cannot both be standard input");
  }
  std::string error;
  // TracePrimeBits lowers the smallest prime accepted for this call alone, so the small-field
  // notes further down have a case to describe.
  if (!ReadKeySetFile(options.keys, &keys, &error, TracePrimeBits)) return Failure(command, error);
  bool opened = false;
  // Open returns an error number, 0 for success, and sets opened apart from it, so the message can
  // tell a file that would not open from one that opened but cannot be read.
  if (const int failed = in.Open(options.in, &opened)) {
    return Failure(command, (opened ? "cannot read " : "cannot open ") + InName(options.in) + ": " + FileReason(failed));
  }
  return std::nullopt;
}

// IN read into memory up to TraceInputLimit; the status to exit with when it
// holds more or cannot be read.
std::optional<int> ReadBounded(const char* command, const Options& options, FILE* in, Bytes& bytes) {
  const std::string tooLarge = InName(options.in) + " holds more than 64 KiB (65536 bytes), the most a trace shows; " +
                               "use encrypt-file for a larger file (up to 64 MiB)";
  // When the amount left is known, a file that is too large is refused before any memory is set
  // aside. When it is not known, as the empty optional says, the read below settles it.
  if (const auto left = BytesLeft(in); left && *left > TraceInputLimit) return Failure(command, tooLarge);
  // One byte more than the limit is asked for, to tell a full input from one that goes on: 65536
  // bytes read are accepted, 65537 mean too large. An endless input also stops there.
  bytes.resize(TraceInputLimit + 1);
  // Cleared so that an error number left by an earlier call is not reported for this read. If the
  // read fails without setting one, EIO is used instead.
  errno = 0;
  // fread runs first, while the buffer has its full size; the outer resize then cuts it to the
  // bytes that arrived. An empty input leaves an empty vector, which RunEncrypt treats apart.
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
  // Tested before the size, because a failed read also returns a short count and would otherwise
  // pass for a complete small file.
  if (std::ferror(in) != 0) return Failure(command, "cannot read " + InName(options.in) + ": " + FileReason(errno ? errno : EIO));
  if (bytes.size() > TraceInputLimit) return Failure(command, tooLarge);
  return std::nullopt;
}

// The note beside C1, S or T when its multiplication met the point at infinity.
void InfinityNote(int indent, const char* name, const Json& infinity) {
  // Null means that no step of the multiplication met the point at infinity, so callers can pass
  // the value without testing it.
  if (infinity.is_null()) return;
  const std::string english = std::string(name) + " met the point at infinity at " + InfinityText(infinity) +
                              ": the program kept the point it held, so this is not the multiple";
  Explain(indent, "乘法中有一步为无穷远点：程序保留所持的点，此值不是该倍数", english.c_str());
}

void PrintEncryptText(const Json& trace) {
  // The seed is printed in both cases; only the explanation differs, since a drawn seed is the one
  // the user could not otherwise repeat.
  if (trace["seed_drawn"].get<bool>()) {
    Explain(0, "未给 --seed：rand() 的种子由系统抽取，--seed 同值可重现此跟踪",
            "no --seed: the seed of rand() was drawn; --seed with it runs this trace again");
  } else {
    Explain(0, "rand() 的种子，即 --seed", "the seed of rand(), as --seed gave it");
  }
  Value(0, "seed", trace["seed"].get<std::string>());
  Explain(0, "每个文件一个随机数 r：100 位素数", "one random r per file: a 100-bit prime");
  Value(0, "r", trace["r"].get<std::string>());
  Explain(0, "C1 = r·G，每组都写出（乘法窗口使 r 作用为 r·2^60）",
          "C1 = r*G, written with every group (the window applies r as r*2^60)");
  Value(0, "C1", PointText(trace["c1"]));
  InfinityNote(0, "r*G", trace["c1_infinity"]);
  Explain(0, "S = r·K，密钥点，不写出", "S = r*K, the secret point, never written");
  Value(0, "S", PointText(trace["s"]));
  InfinityNote(0, "r*K", trace["s_infinity"]);
  if (trace["small_p"].get<bool>()) {
    Explain(0, "p 不足 169 位：消息片不小于 p，解密无法还原；encrypt-file 拒绝此密钥组",
            "p has under 169 bits: a piece is not below p and cannot come back; encrypt-file refuses this key set");
  }
  for (const Json& group : trace["groups"]) {
    // The bytes are hex text with two digits each, so half its length is the byte count:
    // 68656c6c6f has 10 digits and gives 5 bytes.
    std::printf("group %d (%zu bytes)\n", group["index"].get<int>(), group["bytes"].get<std::string>().size() / 2);
    Value(2, "bytes", group["bytes"].get<std::string>());
    // A group of 25 bytes splits into pieces of 20 and 5, while one of 20 bytes or fewer leaves
    // nothing for the second piece.
    Explain(2, "前 20 字节与其余字节为两片", "the first 20 bytes and the rest are the two pieces");
    Value(2, "piece 1", group["piece1"].get<std::string>());
    Value(2, "piece 2", group["piece2"].get<std::string>());
    Explain(2, "每片加标记 ff 于最高字节，按小端读为整数；无第二片则 M2 = 0",
            "each piece with the marker ff on top, read little-endian; no second piece: M2 = 0");
    Value(2, "M1 bytes", group["m1_bytes"].get<std::string>());
    Value(2, "M2 bytes", group["m2_bytes"].get<std::string>());
    Value(2, "M1", group["m1"].get<std::string>());
    Value(2, "M2", group["m2"].get<std::string>());
    // Repeated in each group because the M1 and M2 just printed are the values it concerns. A full
    // piece is 20 bytes and the marker ff, 21 bytes or 168 bits, so a p of 169 bits is above it
    // and a shorter one need not be.
    if (trace["small_p"].get<bool>()) {
      Explain(2, "M 不小于 p：超出弦加法的前提，C2 只是程序算出的值",
              "M is not below p, outside what the chord expects: C2 is only what the program computes");
    }
    Explain(2, "C2 = (M1, M2) + S，弦的斜率 λ", "C2 = (M1, M2) + S, by the chord of slope λ");
    // has_value must be tested before the slope is read: without a slope lambda is null, and
    // reading null as a string throws.
    Value(2, "λ", group["has_value"].get<bool>() ? group["lambda"].get<std::string>() : "none: C2 kept as it was");
    Value(2, "C2", PointText(group["c2"]));
    Explain(2, "写出的四条记录：C2x C2y C1x C1y", "the four records as written: C2x, C2y, C1x, C1y");
    static const char* const Names[] = {"C2x record", "C2y record", "C1x record", "C1y record"};
    std::size_t i = 0;
    // The index moves on only while a name is left, so the array is never read past its fourth
    // entry; a further record would be labelled plainly.
    for (const Json& record : group["records"]) Value(2, i < 4 ? Names[i++] : "record", record.get<std::string>());
  }
  Explain(0, "全部输出，即 encrypt-file 写出的字节", "the whole output, the bytes encrypt-file writes");
  Value(0, "output", trace["output"].get<std::string>());
}

void PrintDecryptText(const Json& trace) {
  const bool smallP = trace["small_p"].get<bool>();
  if (smallP) {
    Explain(0, "p 不足 169 位：加密时消息片不小于 p，解密无法还原",
            "p has under 169 bits: the pieces were not below p at encryption and cannot come back");
  }
  for (const Json& group : trace["groups"]) {
    std::printf("group %d\n", group["index"].get<int>());
    Explain(2, "读出的记录：C2 与 C1", "the records read: C2 and C1");
    Value(2, "C2", PointText(group["c2"]));
    Value(2, "C1", PointText(group["c1"]));
    // The tests go from the narrowest case to the general one. A kept T comes first because it
    // involves no new multiplication, then a T that met infinity, then a small p, where even a
    // clean T may differ from S; only the last branch states equality without a condition.
    if (!group["t_computed"].get<bool>()) {
      Explain(2, "C1 与上一组相同：沿用 T", "the same C1 as the group before: T is kept");
    } else if (!group["t_infinity"].is_null()) {
      Explain(2, "T = k·C1 遇到无穷远点：T 不是加密时的 S",
              "T = k*C1 met the point at infinity: T is not the S of encryption");
    } else if (smallP) {
      Explain(2, "T = k·C1；r·G 与 r·K 也未遇到无穷远点时才与加密时的 S 相同",
              "T = k*C1, the S of encryption only when r*G and r*K met no point at infinity either");
    } else {
      Explain(2, "T = k·C1，与加密时的 S 相同", "T = k*C1, the same point as S at encryption");
    }
    Value(2, "T", PointText(group["t"]));
    // Noted only for a T computed in this group, so a run of groups that share one C1 does not
    // repeat the same note.
    if (group["t_computed"].get<bool>()) InfinityNote(2, "k*C1", group["t_infinity"]);
    Explain(2, "M = C2 − T = C2 + (Tx, −Ty)，弦的斜率 λ", "M = C2 - T = C2 + (Tx, -Ty), by the chord of slope λ");
    Value(2, "λ", group["has_value"].get<bool>() ? group["lambda"].get<std::string>() : "none: M is zero");
    Value(2, "M1", group["m1"].get<std::string>());
    Value(2, "M2", group["m2"].get<std::string>());
    // When no piece was carried, a small p is named as the cause before damage or a wrong key set,
    // since with such a p the pieces could not come back even from an intact file.
    if (group["carries_pieces"].get<bool>()) {
      Explain(2, "去掉标记 ff 后写出的字节", "the bytes written: each piece without its marker");
    } else if (smallP) {
      Explain(2, "没有带标记的片：p 太小，消息片不小于 p，无法还原",
              "no piece with its marker: p is small, the pieces were not below p and cannot come back");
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
  // The seed is checked before any file is opened, so a bad value is reported as a usage error
  // whatever state the files are in.
  if (!ReadSeedOption(seedOption, options.seed, seed)) return UsageError(command, SeedRange);
  EccKeySet keys;
  InputFile in;
  if (auto status = ReadKeysAndOpen(command, options, keys, in)) return *status;
  Bytes message;
  if (auto status = ReadBounded(command, options, in.Stream(), message)) return *status;
  // The input has already been consumed and a pipe cannot be rewound, so the worker reads the copy
  // in memory as a stream. An empty message gets no memory stream, because fmemopen may refuse a
  // size of 0; the worker is then given the original stream, which is already at its end.
  FILE* memory = message.empty() ? nullptr : fmemopen(message.data(), message.size(), "rb");
  if (!message.empty() && memory == nullptr) {
    return Failure(command, "cannot read " + InName(options.in) + ": " + FileReason(errno));
  }
  const EncryptionWorking working = WorkFileEncryption(keys, memory != nullptr ? memory : in.Stream(), seed);
  // The memory stream reads straight from the message buffer, so message must be neither resized
  // nor destroyed before this point. Closing the stream does not free the buffer.
  if (memory != nullptr) std::fclose(memory);
  const FileOutcome& outcome = working.outcome;
  if (outcome.status == FileStatus::InputNotOpened) {
    return Failure(command, "cannot read " + InName(options.in) + ": " + FileReason(outcome.error));
  }
  // The seed is stored as a string, like the other integers, and is the one the worker reports
  // having used, whether given or drawn.
  Json trace{{"format", TraceFormat}, {"trace", "encrypt-file"}, {"seed", std::to_string(working.seed)}};
  trace["seed_drawn"] = working.seedDrawn;
  trace["p_bits"] = working.field.pBits;
  trace["small_p"] = working.field.smallP;
  if (working.secret) {
    trace["r"] = working.secret->r;
    trace["c1"] = PointJson(working.secret->c1);
    trace["c1_infinity"] = InfinityJson(working.secret->c1Infinity);
    trace["s"] = PointJson(working.secret->s);
    trace["s_infinity"] = InfinityJson(working.secret->sInfinity);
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
  InputFile in;
  if (auto status = ReadKeysAndOpen(command, options, keys, in)) return *status;

  // The stream goes directly to the worker, without the ReadBounded step that encryption has.
  const DecryptionWorking working = WorkFileDecryption(keys, in.Stream());
  const FileOutcome& outcome = working.outcome;
  // A read error in the middle of the file looks like an early end to whoever is reading, so the
  // stream is asked as well as the outcome. Without this test the trace would show a cut-off input
  // as if it were whole.
  if (outcome.status == FileStatus::InputNotOpened || std::ferror(in.Stream()) != 0) {
    return Failure(command, "cannot read " + InName(options.in) + ": " + FileReason(outcome.error ? outcome.error : EIO));
  }
  Json groups = Json::array();
  for (const DecryptionGroupWorking& group : working.groups) groups.push_back(DecryptionGroupJson(group));
  Json trace{{"format", TraceFormat}, {"trace", "decrypt-file"}};
  trace["p_bits"] = working.field.pBits;
  trace["small_p"] = working.field.smallP;
  trace["groups"] = groups;
  trace["failed_groups"] = outcome.failedGroups;
  // Null when no such record was met, so that a position of 0 remains a real position.
  trace["unended_record_at"] = outcome.unendedRecordAt ? Json(*outcome.unendedRecordAt) : Json();
  trace["output"] = Hex(working.output);
  // Printed before the failures below are judged, so a damaged file still shows its groups and the
  // exit status tells of the damage afterwards.
  if (options.json) {
    PrintJson(trace);
  } else {
    PrintDecryptText(trace);
  }
  // Goes before the general message because it knows the cause. A record without its end marker is
  // left out, since that is damage in the file and has nothing to do with the size of p.
  if (working.field.smallP && outcome.failedGroups != 0 && !outcome.unendedRecordAt) {
    return Failure(command, std::to_string(outcome.failedGroups) + " of " + std::to_string(outcome.groups) +
                                " groups did not decrypt to a piece with its end marker: p has fewer than " +
                                std::to_string(MinPrimeBits) +
                                " bits, so the pieces were not below p and cannot come back");
  }
  // Judges the cases that remain with the shared wording; an empty result means that there is
  // nothing to report.
  if (auto failure = DecryptionFailure(outcome, InName(options.in))) return Failure(command, *failure);
  return ExitOk;
}

// Adds what the two commands have in common and returns the storage that CLI11 will write into
// during parsing. The caller has to keep the pointer at least until then.
std::shared_ptr<Options> AddArguments(CLI::App* command) {
  auto options = std::make_shared<Options>();
  command->add_option("KEYSET", options->keys, "key set file ('-': standard input)")->required();
  command->add_option("IN", options->in, "file to read ('-': standard input)")->required();
  command->add_flag("--json", options->json, "print one JSON object");
  return options;
}

}  // namespace

// Only registers; no file is touched until one of the stored actions runs.
void AddTraceFiles(CLI::App& trace, Commands& commands) {
  CLI::App* encrypt =
      AddCommand(trace, "encrypt-file", "the groups of encrypt-file, C1, S and the records", EncryptFooter);
  auto encryptOptions = AddArguments(encrypt);
  // The returned option belongs to the encrypt command, so the raw pointer kept in the action is
  // valid only while that command exists. The parsed text goes into the same Options that the
  // action holds.
  const CLI::Option* seed = AddSeedOption(encrypt, &encryptOptions->seed, "seeds the encryption (0 to 4294967295)");
  commands.push_back({encrypt, [encryptOptions, seed] { return RunEncrypt(*encryptOptions, seed); }});

  CLI::App* decrypt =
      AddCommand(trace, "decrypt-file", "the groups of decrypt-file, T = k*C1 and M = C2 - T", DecryptFooter);
  // A second, separate Options, so that nothing parsed for one command can show up in the other.
  auto decryptOptions = AddArguments(decrypt);
  // The captured pointer is the last owner of the options once this function returns; capturing a
  // reference instead would leave the action with a dead object.
  commands.push_back({decrypt, [decryptOptions] { return RunDecrypt(*decryptOptions); }});
}
