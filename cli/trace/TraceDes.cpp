#include "cli/trace/TraceDes.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/HexArgument.h"
#include "cli/trace/TraceOutput.h"
#include "teaching/DesWorking.h"

namespace {

constexpr char Footer[] =
    "Shows the cipher on one block of 8 bytes (BLOCKHEX, zero-filled when shorter)\n"
    "under KEYHEX (1 to 16 bytes, zero-filled to 16): the three passes of the\n"
    "two-key triple mode, E1 D2 E1 (D1 E2 D1 with --decrypt), each with its sixteen\n"
    "round keys, the halves L and R after the initial permutation and after every\n"
    "round, and the block it gives. The halves are not exchanged before the final\n"
    "permutation. Bits are shown in the program's own order: cell 0 first, cell i\n"
    "being bit i mod 8 (least significant first) of byte i div 8; the hex beside\n"
    "them packs the cells back the same way. The final block is what des-encrypt\n"
    "(or des-decrypt) prints for the same KEYHEX and BLOCKHEX.\n"
    "--single traces one pass under the first key (bytes 1-8) alone: what the\n"
    "triple mode gives when both keys are equal.\n"
    "--json prints the same as one JSON object: bytes as lowercase hex, cells as\n"
    "strings of 0 and 1.\n"
    "\n"
    "Example (key \"abcdefgh\", text \"hello\"):\n"
    "  velantrix-cli trace des 6162636465666768 68656c6c6f --single";

struct Options {
  std::string key;
  std::string block;
  bool decrypt = false;
  bool single = false;
  bool json = false;
};

std::string Cells(const DesCells& cells) {
  std::string text;
  for (unsigned char cell : cells) text += cell != 0 ? '1' : '0';
  return text;
}

Json CellsJson(const DesCells& cells) { return Json{{"cells", Cells(cells)}, {"hex", Hex(PackCells(cells))}}; }

Json HalvesJson(const DesHalves& halves) { return Json{{"l", CellsJson(halves.left)}, {"r", CellsJson(halves.right)}}; }

Json PassJson(const DesPass& pass) {
  Json json{{"pass", pass.pass}, {"key", pass.key}, {"decrypt", pass.decrypt}, {"in", Hex(pass.in)}};
  Json keys = Json::array();
  for (std::size_t i = 0; i < pass.roundKeys.size(); ++i) {
    Json key{{"index", i + 1}};
    key.update(CellsJson(pass.roundKeys[i]));
    keys.push_back(key);
  }
  json["round_keys"] = keys;
  json["initial"] = HalvesJson(pass.initial);
  json["rounds"] = Json::array();
  for (const DesRound& round : pass.rounds) {
    Json row{{"round", round.round}, {"round_key", round.roundKey}};
    row.update(HalvesJson(round.halves));
    json["rounds"].push_back(row);
  }
  json["out"] = Hex(pass.out);
  return json;
}

std::optional<std::string> ParseHex(const std::string& name, const std::string& hex, std::size_t most,
                                    std::vector<unsigned char>& bytes) {
  if (hex.empty()) return name + " is empty";
  if (hex.size() % 2 == 0 && hex.size() / 2 > most)
    return name + " has " + std::to_string(hex.size() / 2) + " bytes; at most " + std::to_string(most);
  return ParseHexArgument(name, hex, bytes);
}

// Spaces after every group cells, as the text form shows them.
std::string Grouped(const std::string& cells, std::size_t group) {
  std::string text;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0 && i % group == 0) text += ' ';
    text += cells[i];
  }
  return text;
}

std::string HalfText(const Json& half) {
  return Grouped(half["cells"].get<std::string>(), 4) + " (" + half["hex"].get<std::string>() + ")";
}

void PrintText(const Json& trace) {
  if (trace["single"].get<bool>()) {
    Explain(0, "单重：一遍，只用密钥 1", "single: one pass under key 1 alone");
  } else if (trace["decrypt"].get<bool>()) {
    Explain(0, "三重解密：D1 E2 D1", "triple decryption: D1 E2 D1");
  } else {
    Explain(0, "三重加密：E1 D2 E1", "triple encryption: E1 D2 E1");
  }
  Value(0, "key", trace["key"].get<std::string>());
  Value(0, "block", trace["block"].get<std::string>());
  Explain(0, "位序：格 0 在前，格 i 为字节 i/8 的第 i%8 位（最低位起）",
          "bit order: cell 0 first, cell i is bit i%8 (lowest first) of byte i/8");
  for (const Json& pass : trace["passes"]) {
    const bool decrypt = pass["decrypt"].get<bool>();
    const int key = pass["key"].get<int>();
    std::printf("pass %d: %s with key %d\n", pass["pass"].get<int>(), decrypt ? "decrypt" : "encrypt", key);
    Value(2, "in", pass["in"].get<std::string>());
    Explain(2, "十六个子密钥，每个 48 格（6 格一组，对应 S 盒）",
            "the sixteen round keys, 48 cells each (groups of 6, one per S-box)");
    for (const Json& k : pass["round_keys"]) {
      std::printf("  K%-2d %s (%s)\n", k["index"].get<int>(), Grouped(k["cells"].get<std::string>(), 6).c_str(),
                  k["hex"].get<std::string>().c_str());
    }
    Explain(2, "初始置换后：L 为格 0-31，R 为格 32-63",
            "after the initial permutation: L is cells 0-31, R cells 32-63");
    Value(2, "L0", HalfText(pass["initial"]["l"]));
    Value(2, "R0", HalfText(pass["initial"]["r"]));
    if (decrypt) {
      Explain(2, "每轮：新 R = 旧 L，新 L = 旧 R ⊕ f(旧 L, K)",
              "each round: new R = old L, new L = old R xor f(old L, K)");
    } else {
      Explain(2, "每轮：新 L = 旧 R，新 R = 旧 L ⊕ f(旧 R, K)",
              "each round: new L = old R, new R = old L xor f(old R, K)");
    }
    for (const Json& round : pass["rounds"]) {
      std::printf("  round %-2d K%-2d L=%s R=%s\n", round["round"].get<int>(), round["round_key"].get<int>(),
                  HalfText(round["l"]).c_str(), HalfText(round["r"]).c_str());
    }
    Explain(2, "不交换左右，逆初始置换", "no exchange of the halves, then the final permutation");
    Value(2, "out", pass["out"].get<std::string>());
  }
  Explain(0, "最后的块，即 des-encrypt / des-decrypt 的输出",
          "the final block, as des-encrypt or des-decrypt prints it");
  std::printf("%s\n", trace["result"].get<std::string>().c_str());
}

}  // namespace

void AddTraceDes(CLI::App& trace, Commands& commands) {
  CLI::App* command = AddCommand(trace, "des", "the passes and rounds of the cipher on one block", Footer);
  auto options = std::make_shared<Options>();
  command->add_option("KEYHEX", options->key, "the key bytes in hex: key 1, then key 2 (1 to 16 bytes)")->required();
  command->add_option("BLOCKHEX", options->block, "the block in hex (1 to 8 bytes)")->required();
  command->add_flag("--decrypt", options->decrypt, "decrypt rather than encrypt");
  command->add_flag("--single", options->single, "one pass under the first key alone");
  command->add_flag("--json", options->json, "print one JSON object");
  commands.push_back({command, [options] {
                        const char* name = "trace des";
                        std::vector<unsigned char> key;
                        std::vector<unsigned char> block;
                        if (auto error = ParseHex("KEYHEX", options->key, 16, key)) return UsageError(name, *error);
                        if (auto error = ParseHex("BLOCKHEX", options->block, 8, block))
                          return UsageError(name, *error);
                        const DesWorking working = WorkDes(key, block, options->decrypt, options->single);
                        Json document{{"trace", "des"},
                                      {"decrypt", working.decrypt},
                                      {"single", working.single},
                                      {"key", Hex(working.key.data(), working.single ? 8 : 16)},
                                      {"block", Hex(working.block)}};
                        Json passes = Json::array();
                        for (const DesPass& pass : working.passes) passes.push_back(PassJson(pass));
                        document["passes"] = passes;
                        document["result"] = Hex(working.result);
                        if (options->json) {
                          PrintJson(document);
                        } else {
                          PrintText(document);
                        }
                        return ExitOk;
                      }});
}
