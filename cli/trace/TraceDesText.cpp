/*
 * Prints the JSON document of a DES trace as readable text, with explanations in Chinese and
 * English between the values. PrintDesText chooses the short or the full form from the document's
 * own summary flag; the full form goes through the header, the key schedules, the passes with
 * their rounds, the departures from the standard and the final block. Nothing is computed again
 * here: the functions only regroup cells, choose labels and pick the wording that fits the cipher
 * and direction. They share no state beyond the document passed to them, and they read its keys
 * without checking, so a key renamed where the document is built must be renamed here as well.
 */
#include "cli/trace/TraceDesText.h"

#include <cstdio>
#include <string>

namespace {

// Spaces after every group cells, as the text form shows them.
std::string Grouped(const std::string& cells, std::size_t group) {
  // The space goes before a cell whose index is a multiple of group, so none stands at either end:
  // 8 cells in groups of 4 get one space, before index 4. A length that is no multiple of group
  // leaves a shorter last group. group must not be 0, as it is the divisor; the callers here use
  // 4, 6, 7 and 8.
  std::string text;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0 && i % group == 0) text += ' ';
    text += cells[i];
  }
  return text;
}

// "cells in groups (hex)" of a {"cells", "hex"} value.
std::string CellsText(const Json& value, std::size_t group) {
  return Grouped(value["cells"].get<std::string>(), group) + " (" + value["hex"].get<std::string>() + ")";
}

// Decides the wording throughout: bit order, S-box output order, the exchange of the halves and
// the meaning of the final block all hang on this one test.
bool Standard(const Json& trace) { return trace["cipher"].get<std::string>() == "standard"; }

void PrintHeader(const Json& trace) {
  // The order of the tests matters. The standard comes first so that it is never described as a
  // form of the triple mode, and single comes before decrypt, so a single decryption gets the
  // single line and shows its direction only in PrintPassHead.
  if (Standard(trace)) {
    Explain(0, "教科书 DES（FIPS 46-3）：一遍，一个密钥", "textbook DES (FIPS 46-3): one pass under one key");
  } else if (trace["single"].get<bool>()) {
    Explain(0, "单重：一遍，只用密钥 1", "single: one pass under key 1 alone");
  } else if (trace["decrypt"].get<bool>()) {
    Explain(0, "三重解密：D1 E2 D1", "triple decryption: D1 E2 D1");
  } else {
    Explain(0, "三重加密：E1 D2 E1", "triple encryption: E1 D2 E1");
  }
  Value(0, "key", trace["key"].get<std::string>());
  Value(0, "block", trace["block"].get<std::string>());
}

void PrintPassHead(const Json& pass) {
  std::printf("pass %d: %s with key %d\n", pass["pass"].get<int>(), pass["decrypt"].get<bool>() ? "decrypt" : "encrypt",
              pass["key"].get<int>());
  Value(2, "in", pass["in"].get<std::string>());
}

// The program's cipher decrypts with f on L; textbook DES always on R.
bool OnLeft(const Json& trace, const Json& pass) { return pass["decrypt"].get<bool>() && !Standard(trace); }

// The wording must differ because the two ciphers give different blocks for the same input; only
// the program's own cipher may be compared with des-encrypt or des-decrypt.
void PrintFinal(const Json& trace) {
  if (Standard(trace)) {
    Explain(0, "最后的块：教科书 DES 的结果（不是 des-encrypt 的输出）",
            "the final block: textbook DES (not what des-encrypt prints)");
  } else {
    Explain(0, "最后的块，即 des-encrypt / des-decrypt 的输出",
            "the final block, as des-encrypt or des-decrypt prints it");
  }
  std::printf("%s\n", trace["result"].get<std::string>().c_str());
}

// --summary: the round keys and the halves.
void PrintSummary(const Json& trace) {
  // This form may read only the keys that a summary document has: the round keys, the initial
  // halves, the halves of each round and the bytes in and out.
  PrintHeader(trace);
  if (Standard(trace)) {
    Explain(0, "位序：位 1 在前，为字节 1 的最高位（与标准相同）",
            "bit order: bit 1 first, the highest bit of byte 1, as the standard counts");
  } else {
    Explain(0, "位序：格 0 在前，格 i 为字节 i/8 的第 i%8 位（最低位起）",
            "bit order: cell 0 first, cell i is bit i%8 (lowest first) of byte i/8");
  }
  for (const Json& pass : trace["passes"]) {
    PrintPassHead(pass);
    Explain(2, "十六个子密钥，每个 48 格（6 格一组，对应 S 盒）",
            "the sixteen round keys, 48 cells each (groups of 6, one per S-box)");
    for (const Json& k : pass["round_keys"]) {
      std::printf("  K%-2d %s (%s)\n", k["index"].get<int>(), Grouped(k["cells"].get<std::string>(), 6).c_str(),
                  k["hex"].get<std::string>().c_str());
    }
    Explain(2, "初始置换后：L 为格 0-31，R 为格 32-63",
            "after the initial permutation: L is cells 0-31, R cells 32-63");
    Value(2, "L0", CellsText(pass["initial"]["l"], 4));
    Value(2, "R0", CellsText(pass["initial"]["r"], 4));
    // The formula has to match the direction of this pass, not of the whole trace: in a triple
    // encryption, E1 D2 E1, only the middle pass takes the first branch.
    if (OnLeft(trace, pass)) {
      Explain(2, "每轮：新 R = 旧 L，新 L = 旧 R ⊕ f(旧 L, K)",
              "each round: new R = old L, new L = old R xor f(old L, K)");
    } else {
      Explain(2, "每轮：新 L = 旧 R，新 R = 旧 L ⊕ f(旧 R, K)",
              "each round: new L = old R, new R = old L xor f(old R, K)");
    }
    // The key number comes from the row and not from the round counter, so the line stays right
    // when a pass uses its keys in another order.
    for (const Json& round : pass["rounds"]) {
      std::printf("  round %-2d K%-2d L=%s R=%s\n", round["round"].get<int>(), round["round_key"].get<int>(),
                  CellsText(round["l"], 4).c_str(), CellsText(round["r"], 4).c_str());
    }
    // The summary document has no preoutput, so the step before the final permutation is told in
    // words here, while PrintPass can also show its cells.
    if (Standard(trace)) {
      Explain(2, "交换左右（R16 L16），逆初始置换", "the halves exchanged (R16 L16), then the final permutation");
    } else {
      Explain(2, "不交换左右，逆初始置换", "no exchange of the halves, then the final permutation");
    }
    Value(2, "out", pass["out"].get<std::string>());
  }
  PrintFinal(trace);
}

void PrintSchedule(const Json& schedule) {
  const int key = schedule["key"].get<int>();
  // The key number stands for a range of the key bytes: schedule 1 covers bytes 1-8, and any other
  // number is labelled 9-16.
  std::printf("key schedule %d: key bytes %s\n", key, key == 1 ? "1-8" : "9-16");
  Value(2, "bytes", schedule["bytes"].get<std::string>());
  Value(2, "cells", CellsText(schedule["cells"], 8));
  Explain(2, "PC-1 取 56 格：C 为其格 0-27，D 为格 28-55", "PC-1 takes 56 cells: C is its cells 0-27, D cells 28-55");
  // Groups of 7 split the 56 cells into eight, so the first four groups are C0 and the last four
  // D0, which the next two lines repeat without spaces.
  Value(2, "PC-1", CellsText(schedule["pc1"], 7));
  Value(2, "C0", schedule["c0"].get<std::string>());
  Value(2, "D0", schedule["d0"].get<std::string>());
  Explain(2, "每轮：C 与 D 各循环左移 1 或 2 格，PC-2 从 C D 取子密钥的 48 格（6 格一组，对应 S 盒）",
          "each round: C and D rotate left by 1 or 2 cells; PC-2 takes the round key's 48 cells from C D "
          "(groups of 6, one per S-box)");
  for (const Json& shift : schedule["shifts"]) {
    const int round = shift["round"].get<int>();
    std::printf("  round %-2d shift %d  C%d = %s  D%d = %s\n", round, shift["shift"].get<int>(), round,
                shift["c"].get<std::string>().c_str(), round, shift["d"].get<std::string>().c_str());
    // Groups of 6 let each group be matched by eye with the S-box that receives it: the third
    // group goes into S3.
    std::printf("    K%d = %s\n", round, CellsText(shift["round_key"], 6).c_str());
  }
}

// Every label is built from the round number. Round 1 of a pass with f on L prints E(L0), then "L1
// = R0 xor f" and "R1 = L0"; with f on R it prints E(R0), "L1 = R0" and "R1 = L0 xor f".
void PrintRound(const Json& round, bool onLeft) {
  const int r = round["round"].get<int>();
  const std::string before = std::to_string(r - 1);
  const std::string now = std::to_string(r);
  const std::string k = "K" + std::to_string(round["round_key"].get<int>());
  const std::string half = (onLeft ? "L" : "R") + before;
  std::printf("  round %d with %s\n", r, k.c_str());
  Value(4, "E(" + half + ")", CellsText(round["expanded"], 6));
  Value(4, "E(" + half + ") xor " + k, CellsText(round["mixed"], 6));
  // In a textbook trace the input 011011 to S1 gives row 1 (first cell 0, last cell 1) and column
  // 13 (the middle 1101). The value there is 5, written 0101.
  for (const Json& box : round["sboxes"]) {
    std::printf("    S%d: %s  row %d  column %d  value %d  out %s\n", box["box"].get<int>(),
                box["input"].get<std::string>().c_str(), box["row"].get<int>(), box["column"].get<int>(),
                box["value"].get<int>(), box["output"].get<std::string>().c_str());
  }
  // Grouped by 4 so that each group is the output of one S-box; after P the cells are mixed across
  // the boxes, and groups of 8 show bytes instead.
  Value(4, "S", CellsText(round["substituted"], 4));
  Value(4, "f = P(S)", CellsText(round["permuted"], 8));
  // The half that f read moves over unchanged and the other takes the xor. With f on L this undoes
  // an encryption round without exchanging the halves: there new L was old R, so L is the input f
  // needs to cancel its own xor.
  if (onLeft) {
    Value(4, "L" + now + " = R" + before + " xor f", CellsText(round["l"], 8));
    Value(4, "R" + now + " = L" + before, CellsText(round["r"], 8));
  } else {
    Value(4, "L" + now + " = R" + before, CellsText(round["l"], 8));
    Value(4, "R" + now + " = L" + before + " xor f", CellsText(round["r"], 8));
  }
}

void PrintPass(const Json& trace, const Json& pass) {
  const bool onLeft = OnLeft(trace, pass);
  const bool standard = Standard(trace);
  PrintPassHead(pass);
  Value(2, "in cells", CellsText(pass["in_cells"], 8));
  const std::string schedule = std::to_string(pass["key"].get<int>());
  // The joined strings are temporaries that last until the end of this statement, so their
  // pointers are valid during the call and no longer.
  Explain(2, ("子密钥取自密钥编排 " + schedule).c_str(), ("the round keys of key schedule " + schedule).c_str());
  Explain(2, "初始置换后：L 为格 0-31，R 为格 32-63",
          "after the initial permutation: L is cells 0-31, R cells 32-63");
  Value(2, "L0", CellsText(pass["initial"]["l"], 8));
  Value(2, "R0", CellsText(pass["initial"]["r"], 8));
  if (onLeft) {
    Explain(2, "每轮：f(L, K) = P(S(E(L) ⊕ K))，新 L = 旧 R ⊕ f，新 R = 旧 L",
            "each round: f(L, K) = P(S(E(L) xor K)), new L = old R xor f, new R = old L");
  } else {
    Explain(2, "每轮：f(R, K) = P(S(E(R) ⊕ K))，新 L = 旧 R，新 R = 旧 L ⊕ f",
            "each round: f(R, K) = P(S(E(R) xor K)), new L = old R, new R = old L xor f");
  }
  Explain(2, "E 把 32 格扩展为 48 格，再与子密钥逐格异或",
          "E expands the 32 cells to 48, then the round key is xored in cell by cell");
  // Only the order of the four output cells differs between the branches. The value 13 is written
  // 1101 with the highest bit first and 1011 with the lowest first.
  if (standard) {
    Explain(2, "S 盒各取 6 格：行 = 首格与末格，列 = 中间四格；值写成 4 格，最高位在前",
            "each S-box takes 6 cells: row = first and last cell, column = the middle four; its value is "
            "written as 4 cells, highest bit first");
  } else {
    Explain(2, "S 盒各取 6 格：行 = 首格与末格，列 = 中间四格；值写成 4 格，最低位在前",
            "each S-box takes 6 cells: row = first and last cell, column = the middle four; its value is "
            "written as 4 cells, lowest bit first");
  }
  for (const Json& round : pass["rounds"]) PrintRound(round, onLeft);
  // The label has to follow the cipher, because preoutput is already in the order the final
  // permutation takes: the textbook has R16 in front, the program's cipher L16.
  if (standard) {
    Explain(2, "交换左右：逆初始置换取 R16 L16", "the halves exchanged: the final permutation takes R16 L16");
    Value(2, "R16 L16", CellsText(pass["preoutput"], 8));
  } else {
    Explain(2, "不交换左右：逆初始置换取 L16 R16", "no exchange of the halves: the final permutation takes L16 R16");
    Value(2, "L16 R16", CellsText(pass["preoutput"], 8));
  }
  Value(2, "out", pass["out"].get<std::string>());
}

// The three places where the program's cipher leaves FIPS 46-3, each with the
// lines of this trace where it shows.
void PrintDepartures(const Json& trace) {
  // The labels quoted in these texts are the ones PrintSchedule, PrintPass and PrintRound print.
  // Renaming a label there would leave these pointers leading nowhere.
  if (Standard(trace)) {
    Explain(0, "本程序的密码（不加 --standard）与此有三处不同", "the program's own cipher (without --standard) leaves this in three places:");
    Explain(0, "1. 字节变为格时最低位在前，此处最高位在前：见 \"cells =\"、\"in cells =\" 行",
            "1. it turns bytes into cells lowest bit first, here highest first: see the lines \"cells =\" and "
            "\"in cells =\"");
    Explain(0, "2. S 盒的值写成 4 格时最低位在前，此处最高位在前：见 \"S1:\" 至 \"S8:\" 行",
            "2. it writes an S-box value as 4 cells lowest bit first, here highest first: see the lines \"S1:\" to "
            "\"S8:\"");
    Explain(0, "3. 第 16 轮后不交换左右，逆初始置换取 L16 R16，此处取 R16 L16：见 \"R16 L16 =\" 行",
            "3. it does not exchange the halves after round 16 (its final permutation takes L16 R16, here R16 L16): "
            "see the line \"R16 L16 =\"");
    return;
  }
  Explain(0, "与教科书 DES（FIPS 46-3，trace des --standard）有三处不同",
          "where this cipher leaves textbook DES (FIPS 46-3, trace des --standard), in three places:");
  Explain(0, "1. 字节变为格时最低位在前（数据块与密钥），标准则最高位在前：见 \"cells =\"、\"in cells =\" 行",
          "1. bytes become cells lowest bit first (block and key), the standard counts from the highest bit: see "
          "the lines \"cells =\" and \"in cells =\"");
  Explain(0, "2. S 盒的值写成 4 格时最低位在前（值 5 为 1010），标准则最高位在前（0101）：见 \"S1:\" 至 \"S8:\" 行",
          "2. an S-box value is written as 4 cells lowest bit first (value 5 is 1010), the standard writes the "
          "highest first (0101): see the lines \"S1:\" to \"S8:\"");
  Explain(0, "3. 第 16 轮后不交换左右：逆初始置换取 L16 R16，标准取 R16 L16：见 \"L16 R16 =\" 行",
          "3. no exchange of the halves after round 16: the final permutation takes L16 R16, the standard "
          "R16 L16: see the line \"L16 R16 =\"");
}

void PrintFull(const Json& trace) {
  PrintHeader(trace);
  if (Standard(trace)) {
    Explain(0, "位序：位 1 在前，为字节 1 的最高位；8 格一组即读作其字节的十六进制",
            "bit order: bit 1 first, the highest bit of byte 1: each group of 8 cells reads as its byte's hex");
  } else {
    Explain(0, "位序：格 0 在前，格 i 为字节 i/8 的第 i%8 位（最低位起）；一个字节的 8 格倒着读即其十六进制（00010000 为 08）",
            "bit order: cell 0 first, cell i is bit i%8 (lowest first) of byte i/8: a byte's 8 cells read "
            "backwards give its hex (00010000 is 08)");
  }
  // Table entries count from 1 but the program's cells count from 0, so entry 58 takes cell 57,
  // which is bit 1 of byte 7.
  Explain(0, "置换表的项 t 取源的第 t 格（从 1 数起）", "a permutation table's entry t takes cell t of its source, counting from 1");
  for (const Json& schedule : trace["key_schedules"]) PrintSchedule(schedule);
  for (const Json& pass : trace["passes"]) PrintPass(trace, pass);
  // Comes after the passes because it refers back to lines printed above, and is absent from the
  // summary, which does not print those lines.
  PrintDepartures(trace);
  PrintFinal(trace);
}

}  // namespace

// The choice rests on the document and not on the command line, since a summary document lacks the
// keys that PrintFull reads.
void PrintDesText(const Json& trace) {
  if (trace["summary"].get<bool>()) {
    PrintSummary(trace);
  } else {
    PrintFull(trace);
  }
}
