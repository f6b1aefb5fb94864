/*
 * Names the hybrid demonstration's files under drive C and runs the file encryption between them.
 * Each wrapper turns its suffix into fixed names, maps them with DriveCPath and hands both paths
 * to the engine. Encryption's output is decryption's input for the suffixes "" and "1".
 */
#include "lessons/KeyFileLayout.h"

#include "base/DriveC.h"

namespace {

// The record file decryption reads, without the drive.
std::string DecryptionSource(const std::string& suffix) { return suffix == "1" ? "jiami1des.dat" : "jiamides.dat"; }

}  // namespace

std::string EncryptedKeyFileName(const std::string& suffix) { return "C:\\jiami" + suffix + "des.dat"; }

std::string DecryptionSourceName(const std::string& suffix) { return "C:\\" + DecryptionSource(suffix); }

// Suffix "1" gives C:\jiemi1jiami1des.dat, and "" gives C:\jiemijiamides.dat.
std::string DecryptedKeyFileName(const std::string& suffix) { return "C:\\jiemi" + suffix + DecryptionSource(suffix); }

FileOutcome EccEncryptFile(const mp_int* Kx, const mp_int* Ky, const mp_int* Gx, const mp_int* Gy, const mp_int* a,
                           const mp_int* p, std::string suffix) {
  return EccEncryptFileAt(Kx, Ky, Gx, Gy, a, p, DriveCPath(DesKeyFileName), DriveCPath(EncryptedKeyFileName(suffix)));
}

FileOutcome EccDecryptFile(const mp_int* k, const mp_int* a, const mp_int* p, std::string suffix) {
  return EccDecryptFileAt(k, a, p, DriveCPath(DecryptionSourceName(suffix)), DriveCPath(DecryptedKeyFileName(suffix)));
}
