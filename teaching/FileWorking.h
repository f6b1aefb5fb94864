#pragma once
// The working of the file encryption and decryption, group by group, with the
// bytes each group writes.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/CurveArithmetic.h"
#include "engine/EccKeySet.h"
#include "engine/FileEncryption.h"
#include "teaching/Values.h"

using Bytes = std::vector<unsigned char>;

// Made once per file: r, C1 = r*G and the secret point S = r*K, each
// multiplication with its first sum that met the point at infinity (position
// 0 when none did: the point is then the multiple the window gives).
struct FileSecret {
  std::string r;
  PointValue c1;
  MultiplyReport c1Infinity;
  PointValue s;
  MultiplyReport sInfinity;
};

struct EncryptionGroupWorking {
  std::uint64_t index = 0;  // 1 for the first group
  Bytes bytes;              // the message bytes of the group
  Bytes piece1;             // the first 20 bytes and the rest
  Bytes piece2;
  // Each piece with its marker ff on top, least significant first; empty for
  // an M2 of zero.
  Bytes m1Bytes;
  Bytes m2Bytes;
  std::string m1;
  std::string m2;
  // C2 = (M1, M2) + S; without a value C2 is what the program left in it.
  bool hasValue = false;
  std::string lambda;  // the chord's slope; empty without a value
  PointValue c2;
  // C2x, C2y, C1x and C1y as written, each ending at its marker.
  std::vector<Bytes> records;
};

// What a key set over a small p does: with p of fewer than MinPrimeBits bits
// the message integers are not below p, so C2 cannot give them back.
struct FieldWorking {
  int pBits = 0;        // of the key set's p
  bool smallP = false;  // p has fewer than MinPrimeBits bits
};

struct EncryptionWorking {
  unsigned seed = 0;        // of rand(), given or drawn
  bool seedDrawn = false;   // drawn from the system's entropy
  FieldWorking field;
  std::optional<FileSecret> secret;
  std::vector<EncryptionGroupWorking> groups;
  Bytes output;
  FileOutcome outcome;
};

struct DecryptionGroupWorking {
  std::uint64_t index = 0;  // 1 for the first group
  PointValue c2;
  PointValue c1;
  PointValue t;            // T = k*C1
  bool tComputed = false;  // for this group, or kept from the group before (the same C1)
  // The first sum of k*C1 that met the point at infinity (position 0 when
  // none did); kept with T.
  MultiplyReport tInfinity;
  // M = C2 + (Tx, -Ty); zero without a value.
  bool hasValue = false;
  std::string lambda;
  std::string m1;
  std::string m2;
  // Without the pieces the group was damaged, made for another key set, or,
  // over a small p, made of pieces that were not below p.
  bool carriesPieces = false;
  Bytes bytes;  // what the group writes
};

struct DecryptionWorking {
  FieldWorking field;
  std::vector<DecryptionGroupWorking> groups;
  Bytes output;
  FileOutcome outcome;
};

// encrypt-file's work on in, from where it stands, into memory; rand() seeded
// with seed, or from the system's entropy when none is given.
EncryptionWorking WorkFileEncryption(const EccKeySet& keys, FILE* in, std::optional<unsigned> seed);

// decrypt-file's work on in, into memory.
DecryptionWorking WorkFileDecryption(const EccKeySet& keys, FILE* in);
