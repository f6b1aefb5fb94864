#pragma once
// The hybrid demonstration's key files: their fixed names in the root of
// drive C: (see DriveCPath) and the file encryption between them, chosen by a
// key's suffix.

#include <string>

#include <tommath.h>

#include "engine/FileEncryption.h"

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
