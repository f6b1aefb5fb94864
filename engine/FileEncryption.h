#pragma once
// Elliptic-curve ElGamal over small files: 40-byte groups of the message become
// point pairs (M1, M2) carried as C2 = (M1, M2) + r*K next to C1 = r*G, four
// integer records per group.

#include <tommath.h>

#include <string>

enum class FileStatus { Ok, InputNotOpened, OutputNotCreated };

struct FileOutcome {
  FileStatus status;
  std::string path;  // real path of the file that failed; empty when Ok
};

// "C:\des.dat" into "C:\jiami<suffix>des.dat".
FileOutcome EccEncryptFile(const mp_int* Kx, const mp_int* Ky, const mp_int* Gx, const mp_int* Gy,
                           const mp_int* a, const mp_int* p, std::string suffix);

// "C:\jiami1des.dat" (suffix "1") or "C:\jiamides.dat" (any other suffix) into
// "C:\jiemi<suffix><that name>".
FileOutcome EccDecryptFile(const mp_int* k, const mp_int* a, const mp_int* p, std::string suffix);

// The same between any two paths. The output is created with mode 0600; it is
// not touched when the input cannot be opened or read.
FileOutcome EccEncryptFileAt(const mp_int* Kx, const mp_int* Ky, const mp_int* Gx, const mp_int* Gy,
                             const mp_int* a, const mp_int* p, const std::string& inPath,
                             const std::string& outPath);
FileOutcome EccDecryptFileAt(const mp_int* k, const mp_int* a, const mp_int* p,
                             const std::string& inPath, const std::string& outPath);
