#include "lessons/HybridKeyFiles.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "base/DriveC.h"
#include "base/OwnerOnlyFile.h"
#include "lessons/HybridBuffers.h"
#include "lessons/KeyFileLayout.h"

namespace {

// Not cut short: the key's bytes replace the first bytes of what was there.
bool WriteDesKey(std::string_view key) {
  std::array<char, DesKeyBytes> bytes{};
  std::copy_n(key.begin(), std::min(key.size(), DesKeyBytes), bytes.begin());
  const int fd = OpenOwnerOnly(DriveCPath(DesKeyFileName), false);
  if (fd < 0) return false;
  const ssize_t written = ::write(fd, bytes.data(), bytes.size());
  ::close(fd);
  return written == static_cast<ssize_t>(bytes.size());
}

ShownFile ReadBack(const std::string& fixedName) {
  ShownFile shown{DriveCPath(fixedName), std::nullopt};
  std::FILE* file = std::fopen(shown.path.c_str(), "rb");
  if (file == nullptr) return shown;
  std::vector<unsigned char> bytes(KeyFileBufferSize);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  std::fclose(file);
  shown.bytes = std::move(bytes);
  return shown;
}

}  // namespace

void RemoveKeyFilesAsDialogOpens() {
  for (const std::string& name :
       {std::string(DesKeyFileName), EncryptedKeyFileName(KeySuffixes[0]), DecryptedKeyFileName(KeySuffixes[0])}) {
    if (::unlink(DriveCPath(name).c_str()) != 0) break;
  }
}

KeyEncryption EncryptKeyFile(const EccKeySet& keys, const char* suffix, std::string_view key) {
  const bool written = WriteDesKey(key);
  const FileOutcome outcome = EccEncryptFile(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, suffix);
  return {written, outcome, ReadBack(EncryptedKeyFileName(suffix))};
}

KeyDecryption DecryptKeyFile(const EccKeySet& keys, const char* suffix) {
  const FileOutcome outcome = EccDecryptFile(&keys.k, &keys.a, &keys.p, suffix);
  return {outcome, ReadBack(DecryptedKeyFileName(suffix))};
}
