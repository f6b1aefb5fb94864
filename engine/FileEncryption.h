#pragma once
// Elliptic-curve ElGamal over small files: 40-byte groups of the message become
// point pairs (M1, M2) carried as C2 = (M1, M2) + r*K next to C1 = r*G, four
// integer records per group.

#include <string>

#include <tommath.h>

enum class FileStatus { Ok, InputNotOpened, OutputNotCreated };

struct FileOutcome {
  FileStatus status;
  std::string path;  // real path of the file that failed; empty when Ok
};

// The fixed names of the key files, in the root of drive C: (see DriveCPath).
inline constexpr char DesKeyFileName[] = "C:\\des.dat";
// "C:\jiami<suffix>des.dat": what EccEncryptFile writes.
std::string EncryptedKeyFileName(const std::string& suffix);
// "C:\jiami1des.dat" for suffix "1", "C:\jiamides.dat" for any other: what EccDecryptFile reads.
std::string DecryptionSourceName(const std::string& suffix);
// "C:\jiemi<suffix>" and the name of the source: what EccDecryptFile writes.
std::string DecryptedKeyFileName(const std::string& suffix);

// DesKeyFileName into EncryptedKeyFileName(suffix).
FileOutcome EccEncryptFile(const mp_int* Kx, const mp_int* Ky, const mp_int* Gx, const mp_int* Gy, const mp_int* a,
                           const mp_int* p, std::string suffix);

// DecryptionSourceName(suffix) into DecryptedKeyFileName(suffix).
FileOutcome EccDecryptFile(const mp_int* k, const mp_int* a, const mp_int* p, std::string suffix);

// The same between any two paths. The output is created with mode 0600; it is
// not touched when the input cannot be opened or read.
FileOutcome EccEncryptFileAt(const mp_int* Kx, const mp_int* Ky, const mp_int* Gx, const mp_int* Gy, const mp_int* a,
                             const mp_int* p, const std::string& inPath, const std::string& outPath);
FileOutcome EccDecryptFileAt(const mp_int* k, const mp_int* a, const mp_int* p, const std::string& inPath,
                             const std::string& outPath);
