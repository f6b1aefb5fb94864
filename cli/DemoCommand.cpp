// velantrix-cli demo: the program's three demonstrations in the terminal, on
// the same engine, cipher and buffers as its dialogs. Prints UTF-8; the texts
// that the dialogs hold in code page 936 are converted on the way in and out.

#include "Commands.h"

#include "app/HybridBuffers.h"
#include "app/TransferMessage.h"
#include "cipher/DesCipher.h"
#include "engine/CurveArithmetic.h"
#include "engine/DriveC.h"
#include "engine/EccKeySet.h"
#include "engine/FileEncryption.h"
#include "engine/IntCodecs.h"
#include "engine/KeyGeneration.h"
#include "platform/Cp936.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr char SampleUser1[] = "张三";
constexpr char SampleUser2[] = "李四";
constexpr char SampleKey1[] = "abcdefgh";
constexpr char SampleKey2[] = "12345678";
constexpr char SampleText[] = "混合加密演示:用两个密钥的三重DES加密这段文字。";

// ---------------------------------------------------------------- code page 936

std::string ToCp936(const std::string& utf8) { return cp936::FromUtf8(utf8).value_or(utf8); }

// ---------------------------------------------------------------- key files

// As the dialog writes a key into "C:\des.dat": created owner-only when
// absent, the key's bytes at the start, not cut short.
bool WriteKeyFile(const std::string& path, const std::string& key) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const ssize_t written = ::write(fd, key.data(), key.size());
  ::close(fd);
  return written == static_cast<ssize_t>(key.size());
}

// The file's bytes, at most KeyFileBufferSize of them.
std::optional<std::vector<unsigned char>> ReadBounded(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::vector<unsigned char> bytes(KeyFileBufferSize);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  std::fclose(file);
  return bytes;
}

// The three files that opening the hybrid dialog removes, in its order; the
// first that cannot be removed ends the removals.
void RemoveAsDialogOpens() {
  for (const char* name : {"C:\\des.dat", "C:\\jiamides.dat", "C:\\jiemijiamides.dat"}) {
    if (std::remove(DriveCPath(name).c_str()) != 0) break;
  }
}

int FileFailure(const std::string& what, const std::string& path) {
  std::fprintf(stderr, "velantrix-cli: %s: %s\n", what.c_str(), path.c_str());
  return 1;
}

std::string ShowOutcome(const FileOutcome& outcome) {
  switch (outcome.status) {
    case FileStatus::Ok: return "";
    case FileStatus::InputNotOpened: return "无法打开文件";
    case FileStatus::OutputNotCreated: return "无法创建文件";
  }
  return "文件出错";
}

// ---------------------------------------------------------------- the three parts

void ShowStandardTest(const EccKeySet& keys) {
  std::printf("== 标准测试运算 ==\n");
  std::printf("私约K:     %s\n", DisplayDigits(&keys.k).c_str());
  std::printf("公约X坐标: %s\n", DisplayDigits(&keys.Kx).c_str());
  std::printf("公约Y坐标: %s\n\n", DisplayDigits(&keys.Ky).c_str());
}

void ShowKeyDistribution(const EccKeySet& mainKeys) {
  EccKeySet keys(mainKeys);
  const std::string textK = DisplayDigits(&keys.k);
  ScalarMultiply(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.k, &keys.a, &keys.p);
  const std::string textX = DisplayDigits(&keys.Kx);
  const std::string textY = DisplayDigits(&keys.Ky);
  std::printf("== 公钥分配示范模拟 ==\n");
  std::printf("用户1: %s\n用户2: %s\n", SampleUser1, SampleUser2);
  std::printf("%s\n", ServerStatusText);
  std::printf("%s\n\n", FormatTransferMessage(SampleUser1, SampleUser2, textX, textY, textK).c_str());
}

int ShowHybrid(const EccKeySet& keys) {
  std::printf("== 混合加密 ==\n");
  RemoveAsDialogOpens();
  const std::string key1 = ToCp936(SampleKey1);
  const std::string key2 = ToCp936(SampleKey2);
  const std::string plain = ToCp936(SampleText);
  std::printf("请输入密钥1: %s\n请输入密钥2: %s\n", SampleKey1, SampleKey2);
  std::printf("需要加密内容: %s (%zu 字节)\n", SampleText, plain.size());

  CDesCipher des;
  const CipherBlock cipher = EncryptTextBlock(des, key1, key2, plain);
  std::printf("3Des加密后内容: %s\n", CipherBlockHex(cipher).c_str());
  std::printf("3Des解密后内容: %s\n", cp936::ToUtf8(DecryptTextBlock(des, key1, key2, &cipher)).c_str());

  const std::string desPath = DriveCPath("C:\\des.dat");
  struct KeyFiles {
    const std::string& key;
    const char* suffix;
    const char* record;
    const char* plain;
  };
  const KeyFiles files[] = {{key1, "", "C:\\jiamides.dat", "C:\\jiemijiamides.dat"},
                            {key2, "1", "C:\\jiami1des.dat", "C:\\jiemi1jiami1des.dat"}};
  int number = 1;
  for (const KeyFiles& f : files) {
    if (!WriteKeyFile(desPath, f.key)) return FileFailure("无法写入密钥文件", desPath);
    const FileOutcome outcome =
        EccEncryptFile(&keys.Kx, &keys.Ky, &keys.Gx, &keys.Gy, &keys.a, &keys.p, f.suffix);
    if (outcome.status != FileStatus::Ok) return FileFailure(ShowOutcome(outcome), outcome.path);
    const std::string recordPath = DriveCPath(f.record);
    const auto record = ReadBounded(recordPath);
    if (!record) return FileFailure("无法打开文件", recordPath);
    std::printf("ECC加密密钥%d内容 (%s): %s\n", number, recordPath.c_str(),
                BytesToHex(record->data(), static_cast<int>(record->size())).c_str());
    ++number;
  }
  number = 1;
  for (const KeyFiles& f : files) {
    const FileOutcome outcome = EccDecryptFile(&keys.k, &keys.a, &keys.p, f.suffix);
    if (outcome.status != FileStatus::Ok) return FileFailure(ShowOutcome(outcome), outcome.path);
    const std::string plainPath = DriveCPath(f.plain);
    const auto bytes = ReadBounded(plainPath);
    if (!bytes) return FileFailure("无法打开文件", plainPath);
    std::printf("ECC解密密钥%d内容 (%s): %s\n", number, plainPath.c_str(),
                cp936::ToUtf8(TextUpToZero(bytes->data(), bytes->size())).c_str());
    ++number;
  }
  return 0;
}

}  // namespace

int RunDemo(const CliArgs& args) {
  if (!args.empty()) return UsageError("demo takes no arguments");
  EccKeySet keys;
  RunStandardTest(&keys);
  ShowStandardTest(keys);
  ShowKeyDistribution(keys);
  return ShowHybrid(keys);
}
