#pragma once
// The hybrid demonstration's key files in the root of drive C:: each DES key
// goes through des.dat into its record file and back into a plain file. Key 1
// takes the suffix "", key 2 the suffix "1".

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EccKeySet.h"
#include "engine/FileEncryption.h"

inline constexpr std::array<const char*, 2> KeySuffixes = {"", "1"};

// Removes des.dat, then key 1's record and plain files, as the hybrid dialog
// does when it opens; the first that cannot be removed ends the removals.
void RemoveKeyFilesAsDialogOpens();

// A file read back to be shown: its real path and at most KeyFileBufferSize
// of its bytes, none when it does not open.
struct ShownFile {
  std::string path;
  std::optional<std::vector<unsigned char>> bytes;
};

struct KeyEncryption {
  int desKeyError;  // 0 when des.dat took the key; else its errno, and nothing was encrypted
  FileOutcome outcome;
  ShownFile record;
};

// Writes the key's first DesKeyBytes (zero-filled) over the start of des.dat,
// created owner-only when absent, encrypts it into the suffix's record file
// and reads that back. Every file is written beside its old self and put in
// place when complete, so a failed write leaves the old file. The caller holds
// the DriveCLock for the whole step.
KeyEncryption EncryptKeyFile(const EccKeySet& keys, const char* suffix, std::string_view key);

struct KeyDecryption {
  FileOutcome outcome;
  ShownFile plain;
};

// Decrypts the suffix's record file into its plain file and reads that back,
// the caller holding the DriveCLock.
KeyDecryption DecryptKeyFile(const EccKeySet& keys, const char* suffix);
