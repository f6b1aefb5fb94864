#pragma once
// Elliptic-curve ElGamal over files: 40-byte groups of the message become
// point pairs (M1, M2) carried as C2 = (M1, M2) + r*K next to C1 = r*G, four
// integer records per group. Files are streamed: memory stays flat whatever
// their length.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include <tommath.h>

#include "engine/FileProgress.h"

class EncryptionObserver;
class DecryptionObserver;

enum class FileStatus {
  Ok,
  InputNotOpened,    // the input could not be opened or read
  OutputNotCreated,  // the output could not be created
  OutputNotWritten,  // a write, flush or close of the output failed
};

struct FileOutcome {
  FileStatus status = FileStatus::Ok;
  std::string path;  // real path of the file that failed; empty when Ok, and for streams
  int error = 0;     // errno of the failure; 0 when Ok
  // Groups read: of the message when encrypting, of records when decrypting.
  std::uint64_t groups = 0;
  // Decrypted groups that do not carry their pieces: M1 does not carry a
  // piece with its marker, or M2 is not zero and does not (see
  // CarriesMarkedPiece). Such a file was damaged or made for another key set;
  // its bytes are written all the same. Always 0 when encrypting.
  std::uint64_t failedGroups = 0;
  // Decryption only: the offset, in bytes read from where the input stood, of
  // a record that had not ended after RecordLimitWords words. Decryption
  // stopped there, as at the end of the input; the file is damaged.
  std::optional<std::uint64_t> unendedRecordAt = std::nullopt;
};

// Encryption and decryption between any two paths. The output is created with
// mode 0600; it is not touched when the input cannot be opened or read.
FileOutcome EccEncryptFileAt(const mp_int* Kx, const mp_int* Ky, const mp_int* Gx, const mp_int* Gy, const mp_int* a,
                             const mp_int* p, const std::string& inPath, const std::string& outPath,
                             const FileProgress& progress = {});
FileOutcome EccDecryptFileAt(const mp_int* k, const mp_int* a, const mp_int* p, const std::string& inPath,
                             const std::string& outPath, const FileProgress& progress = {});

// The same between two open streams, read from where they stand to the end of
// in; out is flushed, and neither is closed. The outcome names no path.
// Decryption computes k*C1 once for a run of groups with the same C1. An
// observer, when given, is told r, C1 and S and every group (FileObserver.h).
FileOutcome EccEncryptStream(const mp_int* Kx, const mp_int* Ky, const mp_int* Gx, const mp_int* Gy, const mp_int* a,
                             const mp_int* p, FILE* in, FILE* out, const FileProgress& progress = {},
                             EncryptionObserver* observer = nullptr);
FileOutcome EccDecryptStream(const mp_int* k, const mp_int* a, const mp_int* p, FILE* in, FILE* out,
                             const FileProgress& progress = {}, DecryptionObserver* observer = nullptr);
