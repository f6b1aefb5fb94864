/*
 * Registers the command that traces a DES working on one block and turns that working into output.
 * The registered action decodes the two hex arguments, has WorkDes or WorkTextbookDes compute the
 * whole working, and only then formats it. Document makes one JSON object from the working, and
 * both output forms are printed from that object, so the text can show no value that the JSON
 * lacks. A summary document leaves keys out instead of emptying them, so a reader has to look at
 * its summary flag before reading further.
 */
#include "cli/trace/TraceDes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/HexArgument.h"
#include "cli/trace/TraceDesText.h"
#include "cli/trace/TraceOutput.h"
#include "teaching/DesWorking.h"
#include "teaching/TextbookDes.h"

namespace {

// The limits named in this text (16 key bytes, 8 with --standard, 8 for the block) are written
// again as numbers in the action below, so a change to one needs the other.
constexpr char Footer[] =
    "Shows the cipher on one block of 8 bytes (BLOCKHEX, zero-filled when shorter)\n"
    "under KEYHEX (1 to 16 bytes, zero-filled to 16): the key schedule of each key\n"
    "(the 64 key cells, the 56 after PC-1, C and D after each round's shift and the\n"
    "48 cells PC-2 takes from them), then the three passes of the two-key triple\n"
    "mode, E1 D2 E1 (D1 E2 D1 with --decrypt), each with the halves L and R after\n"
    "the initial permutation and the inside of every round: E(R), E(R) xor K, the\n"
    "eight S-box lookups (six input cells, row, column, value and the four output\n"
    "cells), the 32 cells after P, and the new L and R; then the 64 cells of the\n"
    "final permutation and the block. The final block is what des-encrypt (or\n"
    "des-decrypt) prints for the same KEYHEX and BLOCKHEX.\n"
    "Cells are shown in the program's own order: cell 0 first, cell i being bit\n"
    "i mod 8 (least significant first) of byte i div 8, so a byte's eight cells\n"
    "read backwards give its hex (00010000 is 08).\n"
    "--single traces one pass under the first key (bytes 1-8) alone: what the\n"
    "triple mode gives when both keys are equal.\n"
    "--standard traces textbook DES (FIPS 46-3) instead, one pass under KEYHEX (1\n"
    "to 8 bytes): bits counted from the most significant, S-box values written\n"
    "most significant bit first, the halves exchanged before the final\n"
    "permutation. The trace ends with the three places where the program's cipher\n"
    "leaves the standard, and the line where each shows.\n"
    "--summary shows only the round keys and the halves after every round.\n"
    "--json prints the same as one JSON object: bytes as lowercase hex, cells as\n"
    "strings of 0 and 1 (see trace-des.schema.json).\n"
    "\n"
    "Example (key \"abcdefgh\", text \"hello\"; then the standard's worked example):\n"
    "  velantrix-cli trace des 6162636465666768 68656c6c6f --single\n"
    "  velantrix-cli trace des 133457799bbcdff1 0123456789abcdef --standard";

// The version of the JSON layout, in every document (trace-des.schema.json).
constexpr int Format = 1;

// Filled by CLI11 during parsing. The key and block stay as the typed hex until the action decodes
// them, so that an error can name the argument it concerns.
struct Options {
  std::string key;
  std::string block;
  bool decrypt = false;
  bool single = false;
  bool standard = false;
  bool summary = false;
  bool json = false;
};

// Writes one character per cell in index order, and any nonzero cell counts as 1. The byte 06
// unpacked lowest bit first therefore reads 01100000.
std::string Cells(const DesCells& cells) {
  std::string text;
  for (unsigned char cell : cells) text += cell != 0 ? '1' : '0';
  return text;
}

// Holds a reference to the working, not a copy, so the working must outlive it. The Json that
// Build returns has its own strings and does not depend on either.
class Document {
 public:
  explicit Document(const DesWorking& working) : m_working(working) {}

  Json Build(bool summary) const {
    // These keys go into both forms. A working marked single shows only the first 8 key bytes;
    // otherwise all 16 are shown, key 1 followed by key 2.
    Json document{{"format", Format},
                  {"trace", "des"},
                  {"cipher", m_working.textbook ? "standard" : "program"},
                  {"summary", summary},
                  {"decrypt", m_working.decrypt},
                  {"single", m_working.single},
                  {"key", Hex(m_working.key.data(), m_working.single ? 8 : 16)},
                  {"block", Hex(m_working.block)}};
    // The full text form reads key_schedules, so this condition has to agree with the choice
    // PrintDesText makes from the summary key.
    if (!summary) {
      document["bit_order"] = m_working.order == DesBitOrder::LowestFirst ? "lowest_first" : "highest_first";
      Json schedules = Json::array();
      for (const DesKeySchedule& schedule : m_working.schedules) schedules.push_back(ScheduleJson(schedule));
      document["key_schedules"] = schedules;
    }
    Json passes = Json::array();
    for (const DesPass& pass : m_working.passes) passes.push_back(PassJson(pass, summary));
    document["passes"] = passes;
    document["result"] = Hex(m_working.result);
    return document;
  }

 private:
  // The hex is packed in the working's own bit order, so equal cells can give different hex:
  // 00010000 is 08 when the lowest bit comes first and 10 when the highest does.
  Json CellsJson(const DesCells& cells) const {
    return Json{{"cells", Cells(cells)}, {"hex", Hex(PackCells(cells, m_working.order))}};
  }

  Json HalvesJson(const DesHalves& halves) const {
    return Json{{"l", CellsJson(halves.left)}, {"r", CellsJson(halves.right)}};
  }

  Json ScheduleJson(const DesKeySchedule& schedule) const {
    Json json{{"key", schedule.key}, {"bytes", Hex(schedule.bytes)}, {"cells", CellsJson(schedule.cells)}};
    json["pc1"] = CellsJson(schedule.permuted);
    // The 56 cells after PC-1 split in the middle: indexes 0 to 27 are C0 and 28 to 55 are D0.
    // Both ranges need at least 28 cells to be valid. The halves are plain cell strings without
    // hex, since 28 cells do not fill whole bytes.
    json["c0"] = Cells(DesCells(schedule.permuted.begin(), schedule.permuted.begin() + 28));
    json["d0"] = Cells(DesCells(schedule.permuted.begin() + 28, schedule.permuted.end()));
    json["shifts"] = Json::array();
    for (const DesShift& shift : schedule.shifts) {
      json["shifts"].push_back(Json{{"round", shift.round},
                                    {"shift", shift.shift},
                                    {"c", Cells(shift.c)},
                                    {"d", Cells(shift.d)},
                                    {"round_key", CellsJson(shift.roundKey)}});
    }
    return json;
  }

  // The round number and the key number are separate entries because they can differ: standard DES
  // decryption uses K16 in round 1.
  Json RoundJson(const DesRound& round, bool decrypt, bool summary) const {
    Json row{{"round", round.round}, {"round_key", round.roundKey}};
    if (!summary) {
      // The program's cipher decrypts with f on L; textbook DES always reads R.
      row["f_reads"] = decrypt && !m_working.textbook ? "l" : "r";
      row["expanded"] = CellsJson(round.expanded);
      row["mixed"] = CellsJson(round.mixed);
      row["sboxes"] = Json::array();
      for (const DesSBox& box : round.sboxes) {
        row["sboxes"].push_back(Json{{"box", box.box},
                                     {"input", Cells(box.input)},
                                     {"row", box.row},
                                     {"column", box.column},
                                     {"value", box.value},
                                     {"output", Cells(box.output)}});
      }
      row["substituted"] = CellsJson(round.substituted);
      row["permuted"] = CellsJson(round.permuted);
    }
    // update merges l and r into the row itself instead of nesting them, which is where
    // PrintSummary and PrintRound look for them. It stands outside the condition because the
    // summary shows the halves too.
    row.update(HalvesJson(round.halves));
    return row;
  }

  Json PassJson(const DesPass& pass, bool summary) const {
    Json json{{"pass", pass.pass}, {"key", pass.key}, {"decrypt", pass.decrypt}, {"in", Hex(pass.in)}};
    // The input is unpacked with the same order that CellsJson packs with; a different order here
    // would make the hex beside the cells disagree with "in".
    if (!summary) json["in_cells"] = CellsJson(UnpackCells(pass.in, m_working.order));
    Json keys = Json::array();
    // The index counts from 1 while the vector counts from 0, so position 0 is shown as K1.
    for (std::size_t i = 0; i < pass.roundKeys.size(); ++i) {
      Json key{{"index", i + 1}};
      key.update(CellsJson(pass.roundKeys[i]));
      keys.push_back(key);
    }
    json["round_keys"] = keys;
    json["initial"] = HalvesJson(pass.initial);
    json["rounds"] = Json::array();
    for (const DesRound& round : pass.rounds) json["rounds"].push_back(RoundJson(round, pass.decrypt, summary));
    // The input of the final permutation. The summary omits it, and its text form only says in
    // words whether the halves were exchanged.
    if (!summary) json["preoutput"] = CellsJson(pass.preoutput);
    json["out"] = Hex(pass.out);
    return json;
  }

  const DesWorking& m_working;
};

// Returns nothing on success and the error message otherwise, so a caller treats a filled optional
// as the failure.
std::optional<std::string> ParseHex(const std::string& name, const std::string& hex, std::size_t most,
                                    std::vector<unsigned char>& bytes, const char* when = "") {
  if (hex.empty()) return name + " is empty";
  // The length is judged only for an even number of digits, when it stands for whole bytes.
  // Against a limit of 8, 18 digits are 9 bytes and stop here, while 17 digits go on to
  // ParseHexArgument. The text in "when" tells the user which option lowered the limit.
  if (hex.size() % 2 == 0 && hex.size() / 2 > most)
    return name + " has " + std::to_string(hex.size() / 2) + " bytes; at most " + std::to_string(most) + when;
  return ParseHexArgument(name, hex, bytes);
}

}  // namespace

void AddTraceDes(CLI::App& trace, Commands& commands) {
  CLI::App* command = AddCommand(trace, "des", "the key schedule, passes and rounds of the cipher on one block", Footer);
  // CLI11 writes into these fields after this function has returned, so they live on the heap. The
  // action's copy of the pointer keeps them alive as long as commands holds the action.
  auto options = std::make_shared<Options>();
  command->add_option("KEYHEX", options->key, "the key bytes in hex: key 1, then key 2 (1 to 16 bytes)")->required();
  command->add_option("BLOCKHEX", options->block, "the block in hex (1 to 8 bytes)")->required();
  command->add_flag("--decrypt", options->decrypt, "decrypt rather than encrypt");
  command->add_flag("--single", options->single, "one pass under the first key alone");
  command->add_flag("--standard", options->standard, "textbook DES (FIPS 46-3) under a key of 1 to 8 bytes");
  command->add_flag("--summary", options->summary, "only the round keys and the halves after every round");
  command->add_flag("--json", options->json, "print one JSON object");
  commands.push_back({command, [options] {
                        const char* name = "trace des";
                        std::vector<unsigned char> key;
                        std::vector<unsigned char> block;
                        // The limit follows the mode: a 16-byte key is accepted without --standard
                        // and refused with it.
                        if (auto error = ParseHex("KEYHEX", options->key, options->standard ? 8 : 16, key,
                                                  options->standard ? " with --standard" : ""))
                          return UsageError(name, *error);
                        if (auto error = ParseHex("BLOCKHEX", options->block, 8, block))
                          return UsageError(name, *error);
                        // --standard is tested first and WorkTextbookDes takes no such argument as
                        // single, so adding --single to --standard does not change the call.
                        const DesWorking working = options->standard
                                                       ? WorkTextbookDes(key, block, options->decrypt)
                                                       : WorkDes(key, block, options->decrypt, options->single);
                        const Json document = Document(working).Build(options->summary);
                        if (options->json) {
                          PrintJson(document);
                        } else {
                          PrintDesText(document);
                        }
                        return ExitOk;
                      }});
}
