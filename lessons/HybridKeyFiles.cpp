#include "lessons/HybridKeyFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "base/DriveC.h"
#include "base/OpenFiles.h"
#include "lessons/HybridBuffers.h"
#include "lessons/KeyFileLayout.h"

namespace {

// Not cut short: the key's bytes replace the first bytes of what was there.
// The file is written whole beside the old one and put in its place, so that a
// failed write leaves the old file. 0, or the errno of the failure.
int WriteDesKey(std::string_view key) {
  const std::string path = DriveCPath(DesKeyFileName);
  std::vector<char> bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);  // a link is replaced, not read
  if (std::FILE* old = fd >= 0 ? ::fdopen(fd, "rb") : nullptr) {
    std::array<char, 4096> chunk{};
    for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), old)) > 0;) {
      bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
    }
    std::fclose(old);
  } else if (fd >= 0) {
    ::close(fd);
  }
  bytes.resize(std::max(bytes.size(), DesKeyBytes));
  std::fill_n(bytes.begin(), DesKeyBytes, 0);
  std::copy_n(key.begin(), std::min(key.size(), DesKeyBytes), bytes.begin());
  OutputFile out;
  if (const int error = out.Create(path)) return error;
  out.Write(bytes.data(), bytes.size());
  return out.Commit();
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
  const int desKeyError = WriteDesKey(key);
  if (desKeyError != 0) return {desKeyError, {}, {}};
  const FileOutcome outcome = EccEncryptFile(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, suffix);
  return {0, outcome, ReadBack(EncryptedKeyFileName(suffix))};
}

KeyDecryption DecryptKeyFile(const EccKeySet& keys, const char* suffix) {
  const FileOutcome outcome = EccDecryptFile(&keys.k, &keys.a, &keys.p, suffix);
  return {outcome, ReadBack(DecryptedKeyFileName(suffix))};
}
