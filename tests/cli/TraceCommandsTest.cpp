// velantrix-cli trace and curve, run as separate processes: each trace's final
// values against the plain command's output, and the JSON against the text.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/CliProcess.h"

namespace {

using Json = nlohmann::ordered_json;
using Args = std::vector<std::string>;

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string Hex(const std::string& bytes) {
  static const char Digits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char c : bytes) {
    hex += Digits[c >> 4];
    hex += Digits[c & 15];
  }
  return hex;
}

// A folder of this process's own: ctest runs the tests side by side.
std::string Work() {
  static const std::string folder = [] {
    std::string path = testing::TempDir() + "trace_cli_" + std::to_string(getpid());
    std::filesystem::create_directories(path);
    return path + "/";
  }();
  return folder;
}

RunResult RunCli(const Args& args) { return RunProcess(VELANTRIX_CLI_PATH, args, Work() + "run"); }

Json RunJson(Args args, int status = 0) {
  args.push_back("--json");
  const RunResult r = RunCli(args);
  EXPECT_EQ(r.status, status) << r.err;
  try {
    return Json::parse(r.out);
  } catch (const Json::exception& e) {
    ADD_FAILURE() << "not JSON: " << e.what() << "\n" << r.out;
    return {};
  }
}

std::string Point(const Json& point) { return point["x"].get<std::string>() + " " + point["y"].get<std::string>(); }

// The key set of keygen --seed 7 and one over GF(23) that a class can work by
// hand: G = (3, 10) on y^2 = x^3 + x + 1, k = 3, K = (3 * 2^158)*G = 12G = (5, 4)
// (see the multiplication rows below).
std::string KeySet200() {
  static const std::string path = [] {
    const std::string file = Work() + "keys200";
    WriteFile(file, RunCli({"keygen", "--seed", "7"}).out);
    return file;
  }();
  return path;
}

std::string KeySet23() {
  static const std::string path = [] {
    const std::string file = Work() + "keys23";
    WriteFile(file, "Gx=3\nGy=10\nk=3\na=1\nb=1\nKx=5\nKy=4\np=23\n");
    return file;
  }();
  return path;
}

std::string KeyValue(const std::string& name) {
  std::istringstream lines(ReadFile(KeySet200()));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind(name + "=", 0) == 0) return line.substr(name.size() + 1);
  }
  return {};
}

// ---------------------------------------------------------------------------
// Final values against the plain commands
// ---------------------------------------------------------------------------

struct MulCase {
  const char* what;
  Args args;  // P A X Y K
  const char* result;
  int status;
};

TEST(TraceCommands, MulEndsWhereMulDoes) {
  // On y^2 = x^3 + x + 1 over GF(23) (28 points with infinity), G = (3, 10) has
  // order 28. K = 3 is "11" in base 2: position 1 has the bit 1.
  //   2G: lambda = (3*3^2 + 1) / (2*10) = 28/20 = 5 * 15 = 75 = 6 (20 * 15 = 300 = 1 mod 23);
  //       x = 6^2 - 3 - 3 = 30 = 7, y = 6*(3 - 7) - 10 = -34 = 12: (7, 12).
  //   G + 2G: lambda = (12 - 10) / (7 - 3) = 2/4 = 12 (2 * 12 = 24 = 1);
  //       x = 12^2 - 3 - 7 = 134 = 19, y = 12*(3 - 19) - 10 = -202 = 5: (19, 5).
  // Positions 2 to 159 only double: the result is (3 * 2^158)*G, and
  // 2^158 = 4 (mod 28) (it is 0 mod 4 and 2^(158 mod 3) = 4 mod 7), so 12G:
  //   6G = 2*(19, 5): lambda = (3*361 + 1)/10 = 3 * 7 = 21, x = 441 - 38 = 12, y = 21*7 - 5 = 4: (12, 4);
  //   12G = 2*(12, 4): lambda = 433/8 = 19 * 3 = 11, x = 121 - 24 = 5, y = 11*7 - 4 = 4: (5, 4).
  // (4, 0) has y = 0: its tangent is vertical, 2*(4, 0) is the point at
  // infinity, so the first doubling has no value and the result pair keeps
  // its start (0, 0); mul says so and exits 1.
  const std::vector<MulCase> cases = {
      {"P = 23, K = 3", {"23", "1", "3", "10", "3"}, "5 4", 0},
      {"P = 23, K = 1 gives 2^159 G = 8G", {"23", "1", "3", "10", "1"}, nullptr, 0},
      {"P = 23, a point of order 2", {"23", "1", "4", "0", "1"}, "0 0", 1},
      {"P = 97, 5 * 2^157 G is infinity", {"97", "2", "3", "6", "5"}, "80 87", 1},
      {"P = 97, K of 161 digits",
       {"97", "2", "3", "6", "2923003274661805836407369665432566039311865085953"},
       nullptr,
       0},
      {"200 bits, k*G of keygen",
       {KeyValue("p"), KeyValue("a"), KeyValue("Gx"), KeyValue("Gy"), KeyValue("k")},
       nullptr,
       0},
  };
  for (const MulCase& c : cases) {
    SCOPED_TRACE(c.what);
    Args plain = {"mul"};
    plain.insert(plain.end(), c.args.begin(), c.args.end());
    const RunResult expected = RunCli(plain);
    ASSERT_EQ(expected.status, c.status) << expected.err;
    if (c.result != nullptr) {
      EXPECT_EQ(expected.out, std::string(c.result) + "\n");
    }

    Args traced = {"trace", "mul"};
    traced.insert(traced.end(), c.args.begin(), c.args.end());
    const Json trace = RunJson(traced, c.status);
    EXPECT_EQ(Point(trace["result"]) + "\n", expected.out);
    EXPECT_EQ(trace["first_without_value"].is_null(), c.status == 0);
    const RunResult text = RunCli(traced);
    EXPECT_EQ(text.status, c.status);
    EXPECT_TRUE(text.out.ends_with("\n" + expected.out)) << text.out.substr(text.out.size() - 200);

    // One row per position, 1 to 159; an addition exactly where the bit is 1.
    ASSERT_EQ(trace["positions"].size(), 159u);
    for (std::size_t i = 0; i < 159; ++i) {
      const Json& row = trace["positions"][i];
      EXPECT_EQ(row["position"], i + 1);
      EXPECT_EQ(row["add"].is_null(), row["bit"] == 0);
    }
    // --summary keeps the rows with an addition, and the same result.
    traced.push_back("--summary");
    const Json summary = RunJson(traced, c.status);
    EXPECT_EQ(summary["result"], trace["result"]);
    for (const Json& row : summary["positions"]) EXPECT_EQ(row["bit"], 1);
  }
  // The hand-worked steps of K = 3 over GF(23).
  const Json three = RunJson({"trace", "mul", "23", "1", "3", "10", "3"});
  const Json& first = three["positions"][0];
  EXPECT_EQ(first["double"]["lambda"], "6");
  EXPECT_EQ(Point(first["double"]["point"]), "7 12");
  EXPECT_EQ(first["add"]["lambda"], "12");
  EXPECT_EQ(Point(first["q"]), "19 5");
  EXPECT_EQ(three["k_binary"], "11");
  EXPECT_EQ(three["multiplier"].get<std::string>(), "1096126227998177188652763624537212264741949407232");  // 3 * 2^158
  const Json infinity = RunJson({"trace", "mul", "23", "1", "4", "0", "1"}, 1);
  EXPECT_EQ(infinity["first_without_value"], (Json{{"position", 1}, {"step", "doubling"}}));
  EXPECT_FALSE(infinity["positions"][0]["double"]["has_value"].get<bool>());
}

TEST(TraceCommands, StandardTestMakesKeygensKeySet) {
  for (const char* seed : {"0", "7", "4294967295"}) {
    SCOPED_TRACE(seed);
    const RunResult keygen = RunCli({"keygen", "--seed", seed});
    ASSERT_EQ(keygen.status, 0);
    const Json trace = RunJson({"trace", "standard-test", "--seed", seed});
    EXPECT_EQ(trace["seed"], seed);
    std::string keySet;
    for (const auto& [name, value] : trace["key_set"].items()) keySet += name + "=" + value.get<std::string>() + "\n";
    EXPECT_EQ(keySet, keygen.out);
    // The draws in the program's order; the public key last.
    std::vector<std::string> names;
    for (const Json& draw : trace["draws"]) names.push_back(draw["name"]);
    const std::vector<std::string> expected = {"p", "a", "b", "discriminant", "Gx", "radicand", "Gy", "k", "Kx", "Ky"};
    EXPECT_EQ(names, expected);
    const RunResult text = RunCli({"trace", "standard-test", "--seed", seed});
    EXPECT_TRUE(text.out.ends_with(keygen.out));
  }
}

TEST(TraceCommands, FileTracesShowWhatTheFileCommandsWrite) {
  // Empty, one short group, one full group, 41 bytes (a second group of one
  // byte), and 0xff bytes at the ends of the pieces.
  const std::vector<std::string> messages = {
      "", "8 bytes!", std::string(40, 'x'), std::string(41, 'y'),
      std::string(19, 'a') + "\xff" + std::string(19, 'b') + "\xff" + "\xff\x00\x01"};
  int index = 0;
  for (const std::string& message : messages) {
    SCOPED_TRACE("message of " + std::to_string(message.size()) + " bytes");
    const std::string in = Work() + "message" + std::to_string(index);
    const std::string encrypted = in + ".enc";
    const std::string decrypted = in + ".dec";
    ++index;
    WriteFile(in, message);
    ASSERT_EQ(RunCli({"encrypt-file", KeySet200(), in, encrypted, "--seed", "11"}).status, 0);
    ASSERT_EQ(RunCli({"decrypt-file", KeySet200(), encrypted, decrypted}).status, 0);

    const Json encryption = RunJson({"trace", "encrypt-file", KeySet200(), in, "--seed", "11"});
    EXPECT_EQ(encryption["output"], Hex(ReadFile(encrypted)));
    EXPECT_EQ(encryption["groups"].size(), (message.size() + 39) / 40);
    std::string records;
    std::string bytes;
    for (const Json& group : encryption["groups"]) {
      ASSERT_EQ(group["records"].size(), 4u);
      for (const Json& record : group["records"]) records += record.get<std::string>();
      EXPECT_EQ(group["piece1"].get<std::string>() + group["piece2"].get<std::string>(), group["bytes"]);
      // Each piece with its marker on top; no second piece: M2 = 0.
      EXPECT_EQ(group["m1_bytes"], group["piece1"].get<std::string>() + "ff");
      EXPECT_EQ(group["m2_bytes"], group["piece2"] == "" ? "" : group["piece2"].get<std::string>() + "ff");
      bytes += group["bytes"].get<std::string>();
      EXPECT_EQ(group["records"][2].get<std::string>() + group["records"][3].get<std::string>(),
                encryption["groups"][0]["records"][2].get<std::string>() +
                    encryption["groups"][0]["records"][3].get<std::string>());
    }
    EXPECT_EQ(records, encryption["output"]);
    EXPECT_EQ(bytes, Hex(message));

    const Json decryption = RunJson({"trace", "decrypt-file", KeySet200(), encrypted});
    EXPECT_EQ(decryption["output"], Hex(ReadFile(decrypted)));
    EXPECT_EQ(decryption["output"], Hex(message));
    EXPECT_EQ(decryption["failed_groups"], 0);
    for (std::size_t g = 0; g < decryption["groups"].size(); ++g) {
      const Json& group = decryption["groups"][g];
      // T = k*C1 is S, computed for the first group and kept after it.
      EXPECT_EQ(group["t"], encryption["s"]);
      EXPECT_EQ(group["t_computed"].get<bool>(), g == 0);
      EXPECT_EQ(group["m1"], encryption["groups"][g]["m1"]);
      EXPECT_EQ(group["m2"], encryption["groups"][g]["m2"]);
    }
  }
}

TEST(TraceCommands, FileTracesTakeASmallFieldThatTheFileCommandsRefuse) {
  // Over GF(23) the pieces of a message are far above p: encrypt-file refuses
  // the key set, its trace shows what the program would compute.
  const std::string in = Work() + "small";
  WriteFile(in, "hi");
  const RunResult refused = RunCli({"encrypt-file", KeySet23(), in, in + ".enc"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("at least 169"), std::string::npos) << refused.err;

  const Json encryption = RunJson({"trace", "encrypt-file", KeySet23(), in, "--seed", "1"});
  EXPECT_TRUE(encryption["small_p"].get<bool>());
  // C1 = r*G and S = r*K are what mul gives for the trace's r.
  const std::string r = encryption["r"];
  EXPECT_EQ(Point(encryption["c1"]) + "\n", RunCli({"mul", "23", "1", "3", "10", r}).out);
  EXPECT_EQ(Point(encryption["s"]) + "\n", RunCli({"mul", "23", "1", "5", "4", r}).out);
  const Json& group = encryption["groups"][0];
  EXPECT_EQ(group["m1"], "16738664");  // 68 69 ff, little-endian: 0xff6968
  EXPECT_EQ(group["m2"], "0");

  // Decryption takes T = k*C1 off C2: a pair below p, which carries no piece,
  // so the trace fails as decrypt-file would. In a group of 28 points the
  // chain of r meets the point at infinity now and then, so T need not be S.
  const std::string encrypted = Work() + "small.enc";
  WriteFile(encrypted, [&] {
    std::string bytes;
    const std::string hex = encryption["output"];
    for (std::size_t i = 0; i < hex.size(); i += 2)
      bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
  }());
  const Json decryption = RunJson({"trace", "decrypt-file", KeySet23(), encrypted}, 1);
  const Json& c1 = decryption["groups"][0]["c1"];
  EXPECT_EQ(c1, encryption["c1"]);
  EXPECT_EQ(Point(decryption["groups"][0]["t"]) + "\n",
            RunCli({"mul", "23", "1", c1["x"].get<std::string>(), c1["y"].get<std::string>(), "3"}).out);
  EXPECT_EQ(decryption["failed_groups"], 1);
  EXPECT_FALSE(decryption["groups"][0]["carries_pieces"].get<bool>());
}

// The message after "velantrix-cli: COMMAND: ".
std::string MessageOf(const std::string& err, const std::string& command) {
  const std::string start = "velantrix-cli: " + command + ": ";
  return err.rfind(start, 0) == 0 ? err.substr(start.size()) : "<" + err + ">";
}

TEST(TraceCommands, DecryptTraceEndsAsDecryptFileOnEveryDamagedFile) {
  const std::string plain = Work() + "damage-plain";
  WriteFile(plain, std::string(85, 'd'));  // three groups
  const std::string good = plain + ".enc";
  ASSERT_EQ(RunCli({"encrypt-file", KeySet200(), plain, good, "--seed", "4"}).status, 0);
  const std::string other = Work() + "damage-other-keys";
  WriteFile(other, RunCli({"keygen", "--seed", "8"}).out);
  const std::string foreign = plain + ".other";
  ASSERT_EQ(RunCli({"encrypt-file", other, plain, foreign, "--seed", "4"}).status, 0);
  const std::string bytes = ReadFile(good);
  std::string flipped = bytes;
  flipped[5] = static_cast<char>(flipped[5] ^ 0x10);
  const std::string zeros(5000000, '\0');
  const std::vector<std::pair<const char*, std::string>> files = {
      {"intact", bytes},
      {"empty", ""},
      {"5 MB of zeros", zeros},
      {"a valid file, then zeros", bytes + zeros},
      {"cut in a record", bytes.substr(0, bytes.size() / 2 + 3)},
      {"one bit changed in C2x", flipped},
      {"bytes after the last group", bytes + "xyz"},
      {"text", "not a file that encrypt-file wrote"},
      {"another key set's file", ReadFile(foreign)},
  };
  for (const auto& [what, content] : files) {
    SCOPED_TRACE(what);
    const std::string in = Work() + "damaged";
    WriteFile(in, content);
    const RunResult plainRun = RunCli({"decrypt-file", KeySet200(), in, Work() + "damaged.out"});
    const RunResult traced = RunCli({"trace", "decrypt-file", KeySet200(), in});
    EXPECT_EQ(traced.status, plainRun.status);
    if (plainRun.status == 0) {
      EXPECT_EQ(traced.err, "");
    } else {
      EXPECT_EQ(MessageOf(traced.err, "trace decrypt-file"), MessageOf(plainRun.err, "decrypt-file"));
    }
    const Json json = RunJson({"trace", "decrypt-file", KeySet200(), in}, plainRun.status);
    EXPECT_EQ(json["unended_record_at"].is_null(), plainRun.err.find("has no end marker") == std::string::npos);
  }
}

struct NoteCase {
  const char* what;
  Args args;
  int status;
  std::vector<std::string> said;     // lines or parts of lines the text holds
  std::vector<std::string> notSaid;  // parts no line holds
};

TEST(TraceCommands, NotesSayWhatTheProgramDoes) {
  const std::string hi = Work() + "notes-hi";
  WriteFile(hi, "hi");
  const Json small = RunJson({"trace", "encrypt-file", KeySet23(), hi, "--seed", "1"});
  const std::string smallFile = Work() + "notes-small.enc";
  std::string bytes;
  const std::string hex = small["output"];
  for (std::size_t i = 0; i < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  WriteFile(smallFile, bytes);
  const std::vector<NoteCase> cases = {
      // (4, 0) doubles to infinity at once: Q takes the result pair's start, not G.
      {"the first sum without value", {"trace", "mul", "23", "1", "4", "0", "1"}, 1,
       {"pos 1 bit 0  2Q=infinity, Q becomes the result pair's start (0, 0)  Q=(0, 0)",
        "pos 2 bit 0  2Q=infinity, Q kept  Q=(0, 0)"},
       {"pos 1 bit 0  2Q=infinity, Q kept"}},
      {"the textbook beside the window", {"trace", "mul", "23", "1", "3", "10", "3", "--summary", "--textbook"}, 0,
       {"digit 1 bit 1  2Q=(7, 12) λ=6  Q+G=(19, 5) λ=12  Q=(19, 5)", "K*G = (19, 5)", "multiplier*G = (5, 4)",
        "they differ"},
       {}},
      {"the textbook where the window met infinity", {"trace", "mul", "23", "1", "3", "10", "28", "--textbook"}, 1,
       {"K*G = O", "mul's result = (4, 0)", "its result is not multiplier*G"}, {"multiplier*G ="}},
      // r = 866... (seed 1): r*G and r*K meet infinity over GF(23).
      {"r*G and r*K at infinity", {"trace", "encrypt-file", KeySet23(), hi, "--seed", "1"}, 0,
       {"seed = 1", "r*G met the point at infinity at the doubling at position 72",
        "r*K met the point at infinity at the addition at position 4"},
       {}},
      {"none over a 200-bit p", {"trace", "encrypt-file", KeySet200(), hi, "--seed", "1"}, 0, {"seed = 1"},
       {"met the point at infinity"}},
      {"the small-p reason", {"trace", "decrypt-file", KeySet23(), smallFile}, 1,
       {"the pieces were not below p and cannot come back"},
       {"damaged, or not for this key set", "the same point as S"}},
      {"b' of the standard test", {"trace", "standard-test", "--seed", "7"}, 0,
       {"G and K lie on y^2 = x^3 + a*x + b', not on the curve of the printed b",
        "b' = 1381611492996164888700268935404477858302303594110898847585066",
        "Gy^2 mod p = 840246755338644995334764761", "Gx^3+a*Gx+b' mod p = 840246755338644995334764761",
        "Gx^3+a*Gx+b mod p = 840246755338693701224264711"},
       {}},
  };
  for (const NoteCase& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult r = RunCli(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    for (const std::string& part : c.said) EXPECT_NE(r.out.find(part), std::string::npos) << part;
    for (const std::string& part : c.notSaid) EXPECT_EQ(r.out.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(small["c1_infinity"], (Json{{"position", 72}, {"step", "doubling"}}));
  const RunResult smallRun = RunCli({"trace", "decrypt-file", KeySet23(), smallFile});
  EXPECT_NE(smallRun.err.find("p has fewer than 169 bits, so the pieces were not below p"), std::string::npos);
  // The same fields where encryption and decryption mean the same.
  const Json decryption = RunJson({"trace", "decrypt-file", KeySet23(), smallFile}, 1);
  for (const char* field : {"format", "p_bits", "small_p"}) EXPECT_EQ(decryption[field], small[field]) << field;
}

TEST(TraceCommands, ATraceWithoutSeedPrintsTheSeedThatRunsItAgain) {
  const std::string in = Work() + "drawn";
  WriteFile(in, "drawn seed");
  for (const std::string& keys : {KeySet200(), KeySet23()}) {
    Json drawn = RunJson({"trace", "encrypt-file", keys, in});
    EXPECT_TRUE(drawn["seed_drawn"].get<bool>());
    Json again = RunJson({"trace", "encrypt-file", keys, in, "--seed", drawn["seed"].get<std::string>()});
    EXPECT_FALSE(again["seed_drawn"].get<bool>());
    drawn.erase("seed_drawn");
    again.erase("seed_drawn");
    EXPECT_EQ(drawn, again);
    const RunResult text = RunCli({"trace", "encrypt-file", keys, in});
    EXPECT_NE(text.out.find("the seed of rand() was drawn; --seed with it runs this trace again"), std::string::npos);
  }
}

struct DesCase {
  const char* what;
  Args trace;  // after "trace des"
  Args plain;
  std::size_t passes;
};

TEST(TraceCommands, DesEndsWhereTheDesCommandsDo) {
  const std::string key16 = "61626364656667683132333435363738";
  const std::string key8 = "6162636465666768";
  const std::vector<DesCase> cases = {
      {"triple encryption", {key16, "68656c6c6f"}, {"des-encrypt", key16, "68656c6c6f"}, 3},
      {"triple decryption", {key16, "0f0903340e1b0446", "--decrypt"}, {"des-decrypt", key16, "0f0903340e1b0446"}, 3},
      {"a short key: the middle pass under eight zero bytes",
       {"0102", "ffffffffffffffff"},
       {"des-encrypt", "0102", "ffffffffffffffff"},
       3},
      // With both keys equal the triple mode is one pass under key 1.
      {"single pass", {key8, "68656c6c6f", "--single"}, {"des-encrypt", key8 + key8, "68656c6c6f"}, 1},
      {"single pass, decrypting",
       {key8, "cf240b587fac1b24", "--single", "--decrypt"},
       {"des-decrypt", key8 + key8, "cf240b587fac1b24"},
       1},
  };
  for (const DesCase& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult expected = RunCli(c.plain);
    ASSERT_EQ(expected.status, 0) << expected.err;
    Args traced = {"trace", "des"};
    traced.insert(traced.end(), c.trace.begin(), c.trace.end());
    const Json trace = RunJson(traced);
    EXPECT_EQ(trace["result"].get<std::string>() + "\n", expected.out);
    EXPECT_TRUE(RunCli(traced).out.ends_with("\n" + expected.out));
    ASSERT_EQ(trace["passes"].size(), c.passes);
    for (std::size_t i = 0; i < c.passes; ++i) {
      const Json& pass = trace["passes"][i];
      EXPECT_EQ(pass["key"], i == 1 ? 2 : 1);
      EXPECT_EQ(pass["round_keys"].size(), 16u);
      ASSERT_EQ(pass["rounds"].size(), 16u);
      // Each pass starts from the block the one before gave.
      EXPECT_EQ(pass["in"], i == 0 ? trace["block"] : trace["passes"][i - 1]["out"]);
      // A round hands one half on unchanged: new L = old R encrypting, new R = old L decrypting.
      const bool decrypt = pass["decrypt"].get<bool>();
      Json before = pass["initial"];
      for (const Json& round : pass["rounds"]) {
        EXPECT_EQ(decrypt ? round["r"] : round["l"], decrypt ? before["l"] : before["r"]);
        before = round;
      }
    }
    EXPECT_EQ(trace["passes"][c.passes - 1]["out"], trace["result"]);
  }
}

TEST(TraceCommands, CurveAddIsTheAddCommand) {
  // (3, 10) + (0, 1) on y^2 = x^3 + x + 1 over GF(23): lambda = (1 - 10)/(0 - 3) = 3,
  // x = 9 - 3 - 0 = 6, y = 3*(3 - 6) - 10 = -19 = 4: (6, 4).
  const std::vector<std::pair<Args, std::string>> sums = {
      {{"3", "10", "0", "1"}, "6 4"},
      {{"3", "10", "3", "10"}, "7 12"},  // the tangent: 2G of the multiplication above
      {{"3", "10", "3", "13"}, "infinity"},
      {{"4", "0", "4", "0"}, "infinity"},  // y = 0: a vertical tangent
      {{"9", "7", "11", "3"}, ""},
  };
  for (const auto& [points, expected] : sums) {
    Args plain = {"add", "23", "1"};
    plain.insert(plain.end(), points.begin(), points.end());
    const RunResult added = RunCli(plain);
    ASSERT_EQ(added.status, 0);
    if (!expected.empty()) {
      EXPECT_EQ(added.out, expected + "\n");
    }
    Args curve = {"curve", "23", "1", "1", "--add"};
    curve.insert(curve.end(), points.begin(), points.end());
    const RunResult drawn = RunCli(curve);
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    const std::string sum = added.out.substr(0, added.out.size() - 1);
    const std::string shown = sum == "infinity"
                                  ? "infinity"
                                  : "(" + sum.substr(0, sum.find(' ')) + ", " + sum.substr(sum.find(' ') + 1) + ")";
    EXPECT_TRUE(drawn.out.ends_with(" = " + shown + "\n")) << drawn.out;
  }
}

struct BadTrace {
  Args args;
  int status;
  const char* message;
};

TEST(TraceCommands, BadInvocationsSayWhatIsWrong) {
  const std::vector<BadTrace> cases = {
      {{"trace"}, 2, "trace: name a trace: standard-test, mul, encrypt-file, decrypt-file or des;"},
      {{"trace", "bogus"}, 2, "trace: unexpected argument 'bogus'"},
      {{"trace", "mul", "23", "1", "3"}, 2, "trace mul: Y is required; see 'velantrix-cli trace mul --help'"},
      {{"trace", "mul", "22", "1", "3", "10", "3"}, 2, "trace mul: P must be a prime"},
      {{"trace", "mul", "23", "1", "3", "23", "3"}, 2, "trace mul: Y must be below P"},
      {{"trace", "standard-test", "--seed", "-1"}, 2, "trace standard-test: --seed takes a decimal"},
      {{"trace", "des", "0011", "001122334455667788"}, 2, "trace des: BLOCKHEX has 9 bytes; at most 8"},
      {{"trace", "des", "", "00"}, 2, "trace des: KEYHEX is empty"},
      {{"trace", "des", "6162636465666768a1", "00", "--standard"}, 2,
       "trace des: KEYHEX has 9 bytes; at most 8 with --standard"},
      {{"trace", "encrypt-file", KeySet200(), Work() + "no-such-file"}, 1, "no such file"},
      {{"trace", "decrypt-file", Work() + "no-such-keys", KeySet200()}, 1, "no such file"},
      {{"trace", "encrypt-file", "-", "-"}, 2, "KEYSET and IN cannot both be standard input"},
  };
  for (const BadTrace& c : cases) {
    const RunResult r = RunCli(c.args);
    EXPECT_EQ(r.status, c.status) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// ---------------------------------------------------------------------------
// JSON and text
// ---------------------------------------------------------------------------

void Leaves(const Json& value, std::set<std::string>& leaves) {
  if (value.is_object() || value.is_array()) {
    for (const Json& item : value) Leaves(item, leaves);
  } else if (value.is_string()) {
    leaves.insert(value.get<std::string>());
  }
}

std::string WithoutSpaces(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

TEST(TraceCommands, TextShowsTheValuesOfTheJson) {
  const std::string in = Work() + "forty-five";
  WriteFile(in, std::string(45, 'z'));
  const std::string encrypted = in + ".enc";
  ASSERT_EQ(RunCli({"encrypt-file", KeySet200(), in, encrypted, "--seed", "5"}).status, 0);
  const std::vector<Args> traces = {
      {"trace", "standard-test", "--seed", "3"},
      {"trace", "mul", "23", "1", "3", "10", "77"},
      {"trace", "mul", "97", "2", "3", "6", "5", "--summary"},
      {"trace", "encrypt-file", KeySet200(), in, "--seed", "5"},
      {"trace", "decrypt-file", KeySet200(), encrypted},
      {"trace", "des", "00112233445566778899aabbccddeeff", "0123456789abcdef"},
      {"trace", "des", "00112233445566778899aabbccddeeff", "0123456789abcdef", "--decrypt", "--summary"},
      {"trace", "des", "133457799bbcdff1", "0123456789abcdef", "--standard"},
  };
  for (const Args& args : traces) {
    SCOPED_TRACE(args[1] + " " + args[2]);
    const RunResult text = RunCli(args);
    Args jsonArgs = args;
    jsonArgs.push_back("--json");
    const RunResult json = RunCli(jsonArgs);
    ASSERT_EQ(text.status, json.status);
    const Json document = Json::parse(json.out);
    std::set<std::string> leaves;
    Leaves(document, leaves);
    // Every value of the JSON (decimal, hex or cells, which the text may group
    // by spaces) is in the text...
    const std::string flat = WithoutSpaces(text.out);
    for (const std::string& leaf : leaves) {
      if (leaf.size() > 1 && leaf.find_first_not_of("0123456789abcdef") == std::string::npos) {
        EXPECT_NE(flat.find(WithoutSpaces(leaf)), std::string::npos) << leaf;
      }
    }
    // ...and every "name = value" of the text is a value of the JSON.
    std::istringstream lines(text.out);
    std::string line;
    int values = 0;
    while (std::getline(lines, line)) {
      const std::size_t equals = line.find(" = ");
      if (line.find('#') != std::string::npos || equals == std::string::npos) continue;
      const std::string value = line.substr(equals + 3);
      if (value.find(' ') != std::string::npos || value.find('(') != std::string::npos) continue;
      ++values;
      EXPECT_TRUE(leaves.count(value) != 0) << line;
    }
    EXPECT_GT(values, 0);
    // Each step's explanation: Chinese, then English.
    EXPECT_NE(text.out.find("# "), std::string::npos);
  }
}

// ---------------------------------------------------------------------------
// The small curve
// ---------------------------------------------------------------------------

std::string Line(const std::string& text, const std::string& start) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind(start, 0) == 0) return line.substr(start.size());
  }
  return "<none>";
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

TEST(CurveCommand, ListsPointsOrderAndChecksAPoint) {
  // y^2 = x^3 + x + 1 over GF(23): 27 points and the point at infinity.
  const RunResult r = RunCli({"curve", "23", "1", "1", "--point", "3", "10"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Count(Line(r.out, "points = "), "("), 27u);
  EXPECT_NE(Line(r.out, "points = ").find("(4, 0) (5, 4)"), std::string::npos);
  EXPECT_EQ(Line(r.out, "order = "), "28");
  EXPECT_NE(r.out.find("(3, 10) is on the curve"), std::string::npos);
  EXPECT_EQ(Line(r.out, "point order = "), "28");
  // 3^3 + 3 + 1 = 31 = 8, and 11^2 = 121 = 6: (3, 11) is not on it.
  const RunResult off = RunCli({"curve", "23", "1", "1", "--point", "3", "11"});
  EXPECT_EQ(off.status, 1);
  EXPECT_EQ(Line(off.out, "y^2 = "), "6  x^3 + A*x + B = 8");
  EXPECT_NE(off.out.find("(3, 11) is not on the curve"), std::string::npos);

  for (const Args& bad : std::vector<Args>{{"curve", "1009", "1", "1"},
                                           {"curve", "2", "1", "1"},
                                           {"curve", "3", "1", "1"},
                                           {"curve", "23", "1", "1", "--point", "O", "1"},
                                           {"curve", "23", "1", "1", "--add", "O", "O", "O"},
                                           {"curve", "23", "1", "1", "--add", "O", "3"},
                                           {"curve", "23", "1", "1", "--multiples", "O"},
                                           {"curve", "21", "1", "1"},
                                           {"curve", "23", "23", "1"},
                                           {"curve", "23", "1", "1", "--point", "3", "23"},
                                           {"curve", "23", "1", "1", "--add", "1", "2", "3"}}) {
    EXPECT_EQ(RunCli(bad).status, 2) << bad[1] << " " << bad[2];
  }
}

struct CurveCase {
  const char* what;
  Args args;  // after "curve"
  int status;
  std::vector<std::string> lines;   // lines the output holds
  std::vector<std::string> absent;  // starts of lines it must not hold
  const char* err;                  // part of the message, or nullptr
};

TEST(CurveCommand, SaysWhatIsAGroupAndWhatIsOnTheCurve) {
  const std::vector<CurveCase> cases = {
      // y^2 = x^3 over GF(5) and GF(23): singular, no group, no order.
      {"singular", {"5", "0", "0", "--point", "1", "1"}, 0, {"(1, 1) is on the curve"}, {"order =", "point order ="},
       nullptr},
      {"singular over GF(23)", {"23", "0", "0"}, 0, {}, {"order ="}, nullptr},
      {"O is a point", {"23", "1", "1", "--point", "O"}, 0, {"O is on the curve", "point order = 1"}, {}, nullptr},
      {"O + Q = Q", {"23", "1", "1", "--add", "O", "3", "10"}, 0, {"O + (3, 10) = (3, 10)"}, {"lambda ="}, nullptr},
      {"Q + O = Q", {"23", "1", "1", "--add", "9", "7", "O"}, 0, {"(9, 7) + O = (9, 7)"}, {}, nullptr},
      {"O + O = O", {"23", "1", "1", "--add", "O", "O"}, 0, {"O + O = O"}, {}, nullptr},
      {"an operand off the curve", {"23", "1", "1", "--add", "3", "10", "3", "11"}, 1,
       {"(3, 11) is not on the curve"}, {"(3, 10) + (3, 11)"}, "(3, 11) is not on the curve; --point X Y checks"},
      {"a multiple off the curve", {"23", "1", "1", "--multiples", "3", "11"}, 1, {"(3, 11) is not on the curve"},
       {"1P ="}, "is not on the curve"},
      // (4, 0) has y = 0: 2*(4, 0) = O. (0, 1) has order 28 in a group of 28.
      {"a point of order 2", {"23", "1", "1", "--multiples", "4", "0"}, 0, {"1P = (4, 0)", "2P = O", "point order = 2"},
       {"3P ="}, nullptr},
      {"a generator", {"23", "1", "1", "--multiples", "0", "1"}, 0,
       {"1P = (0, 1)", "2P = (6, 19)", "27P = (0, 22)", "28P = O", "point order = 28"}, {"29P ="}, nullptr},
  };
  for (const CurveCase& c : cases) {
    SCOPED_TRACE(c.what);
    Args args = {"curve"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const RunResult r = RunCli(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    for (const std::string& line : c.lines) EXPECT_NE(r.out.find(line + "\n"), std::string::npos) << line;
    for (const std::string& start : c.absent) EXPECT_EQ(Line(r.out, start), "<none>") << start;
    if (c.err != nullptr) {
      EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    // The JSON says the same.
    const Json json = RunJson(args, c.status);
    EXPECT_EQ(json["singular"].get<bool>(), r.out.find("singular") != std::string::npos);
    EXPECT_EQ(json["order"].is_null(), json["singular"].get<bool>());
    EXPECT_EQ(json["off_curve"].is_null(), c.status == 0);
  }
  // The multiples' JSON: n*P in order, and the order.
  const Json cycle = RunJson({"curve", "23", "1", "1", "--multiples", "3", "10"});
  EXPECT_EQ(cycle["multiples"]["order"], 28);
  EXPECT_EQ(cycle["multiples"]["rows"].size(), 27u);
  EXPECT_EQ(cycle["multiples"]["rows"][1]["point"], (Json{{"x", "7"}, {"y", "12"}}));  // 2G of trace mul
}

TEST(CurveCommand, DrawsThePointsAndTheSum) {
  const std::string svg = Work() + "curve.svg";
  struct Picture {
    Args add;
    std::size_t marks;  // circles beside the 27 points
  };
  // A chord, a tangent (both operands drawn), and a vertical line to infinity (no result).
  for (const Picture& picture : std::vector<Picture>{{{}, 0},
                                                     {{"--add", "3", "10", "3", "10"}, 4},
                                                     {{"--add", "3", "10", "3", "13"}, 2},
                                                     {{"--add", "3", "10", "0", "1"}, 4}}) {
    Args args = {"curve", "23", "1", "1", "--svg", svg};
    args.insert(args.end(), picture.add.begin(), picture.add.end());
    std::remove(svg.c_str());
    ASSERT_EQ(RunCli(args).status, 0);
    const std::string drawing = ReadFile(svg);
    EXPECT_EQ(drawing.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_TRUE(drawing.ends_with("</svg>\n"));
    EXPECT_EQ(Count(drawing, "<circle"), 27 + picture.marks);
    EXPECT_EQ(Count(drawing, "R = P1 + P2") != 0, picture.marks == 4);
  }
  // Axes named, a title that says what is drawn.
  EXPECT_NE(ReadFile(svg).find("font-style=\"italic\">x</text>"), std::string::npos);
  EXPECT_NE(ReadFile(svg).find("<title>The points of y² = x³ + 1x + 1 mod 23 (x to the right, y upwards), the "
                               "chord through P1 and P2, its third point -R and the sum R</title>"),
            std::string::npos);
  // The README's picture is the command's.
  EXPECT_EQ(ReadFile(VELANTRIX_SOURCE_DIR "/docs/curve-23-sum.svg"), ReadFile(svg));
  // The chord of slope 3 through (0, 1) leaves the 23 x 23 grid at its top twice.
  EXPECT_EQ(Count(ReadFile(svg), "stroke=\"#d62728\""), 3u);
  // The line through (7, 11) = -2G and G = (3, 10) is the tangent at G: -R falls
  // on P2 and its label goes below P2's, not over it.
  ASSERT_EQ(RunCli({"curve", "23", "1", "1", "--add", "7", "11", "3", "10", "--svg", svg, "--force"}).status, 0);
  const std::string tangentAtP2 = ReadFile(svg);
  const auto labelAt = [&tangentAtP2](const std::string& label) {
    const std::size_t end = tangentAtP2.find(">" + label + "</text>");
    const std::size_t start = tangentAtP2.rfind("<text x=", end);
    return end == std::string::npos ? std::string("<none>")
                                    : tangentAtP2.substr(start, tangentAtP2.find(' ', tangentAtP2.find("y=", start)) - start);
  };
  EXPECT_NE(labelAt("-R"), "<none>");
  EXPECT_NE(labelAt("-R"), labelAt("P2"));
  // The multiples drawn: P to 27P joined, each numbered.
  ASSERT_EQ(RunCli({"curve", "23", "1", "1", "--multiples", "3", "10", "--svg", svg, "--force"}).status, 0);
  EXPECT_EQ(Count(ReadFile(svg), "P</text>"), 27u);
  EXPECT_EQ(Count(ReadFile(svg), "stroke=\"#9467bd\""), 26u);
}

}  // namespace
