// velantrix-cli demo: the program's three demonstrations in the terminal, on
// the same engine, cipher and buffers as its dialogs. Prints UTF-8; the texts
// that the dialogs hold in code page 936 are converted on the way in and out.

#include "cli/DemoCommand.h"

#include <cstdio>
#include <string>

#include "base/Cp936.h"
#include "base/DriveC.h"
#include "cipher/DesCipher.h"
#include "engine/EccKeySet.h"
#include "engine/FileEncryption.h"
#include "engine/IntCodecs.h"
#include "engine/KeyGeneration.h"
#include "lessons/HybridBuffers.h"
#include "lessons/HybridKeyFiles.h"
#include "lessons/TransferMessage.h"

namespace {

// The samples are UTF-8 so that they can be printed directly; ToCp936 converts them before they
// reach the engine. If a text cannot be converted, ToCp936 passes it on unchanged.
constexpr char SampleUser1[] = "张三";
constexpr char SampleUser2[] = "李四";
constexpr char SampleKey1[] = "abcdefgh";
constexpr char SampleKey2[] = "12345678";
constexpr char SampleText[] = "混合加密演示:用两个密钥的三重DES加密这段文字。";

// ---------------------------------------------------------------- code page 936

std::string ToCp936(const std::string& utf8) { return cp936::FromUtf8(utf8).value_or(utf8); }

// ---------------------------------------------------------------- key files

int FileFailure(const std::string& what, const std::string& path) {
  std::fprintf(stderr, "velantrix-cli: %s: %s\n", what.c_str(), path.c_str());
  return 1;
}

// Gives the text for a failed status, and an empty one for Ok, so callers test the status first.
// The return after the switch covers a value outside the enumeration.
std::string ShowOutcome(const FileOutcome& outcome) {
  switch (outcome.status) {
    case FileStatus::Ok: return "";
    case FileStatus::InputNotOpened: return "无法打开文件";
    case FileStatus::OutputNotCreated: return "无法创建文件";
    case FileStatus::OutputNotWritten: return "无法写入文件";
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
  // TransferKeys is given a copy, so the caller's set goes on unchanged to the hybrid part.
  EccKeySet keys(mainKeys);
  const std::string message = TransferKeys(ToCp936(SampleUser1), ToCp936(SampleUser2), keys);
  std::printf("== 公钥分配示范模拟 ==\n");
  std::printf("用户1: %s\n用户2: %s\n", SampleUser1, SampleUser2);
  std::printf("%s\n", cp936::ToUtf8(ServerStatusText).c_str());
  std::printf("%s\n\n", cp936::ToUtf8(message).c_str());
}

// Encrypts and decrypts the sample text in memory, then takes both keys through their files. The
// first file that fails ends the run with status 1, and its path is printed with the reason.
int ShowHybrid(const EccKeySet& keys) {
  std::printf("== 混合加密 ==\n");
  // Has to come before the first EncryptKeyFile, because the files written there are read again by
  // the second loop.
  RemoveKeyFilesAsDialogOpens();
  const std::string key1 = ToCp936(SampleKey1);
  const std::string key2 = ToCp936(SampleKey2);
  const std::string plain = ToCp936(SampleText);
  std::printf("请输入密钥1: %s\n请输入密钥2: %s\n", SampleKey1, SampleKey2);
  // The size printed is that of the code page 936 bytes the cipher receives, not of the UTF-8
  // literal: a Chinese character such as 张 takes two bytes there and three in UTF-8.
  std::printf("需要加密内容: %s (%zu 字节)\n", SampleText, plain.size());

  CDesCipher des;
  const CipherBlock cipher = EncryptTextBlock(des, key1, key2, plain);
  std::printf("3Des加密后内容: %s\n", CipherBlockHex(cipher).c_str());
  std::printf("3Des解密后内容: %s\n", cp936::ToUtf8(DecryptTextBlock(des, key1, key2, &cipher)).c_str());

  // Parallel to KeySuffixes: entry i is the key stored under suffix i. The loop runs to the size
  // of KeySuffixes, so a suffix added there needs an entry here, or the index runs past the array.
  const std::string* keyBytes[] = {&key1, &key2};
  for (std::size_t i = 0; i < KeySuffixes.size(); ++i) {
    const KeyEncryption step = EncryptKeyFile(keys, KeySuffixes[i], *keyBytes[i]);
    // The checks follow the order of the work: the plain key file, its encryption, then the record
    // read back for display. Bytes are looked at after the status is known to be Ok.
    if (!step.desKeyWritten) return FileFailure("无法写入密钥文件", DriveCPath(DesKeyFileName));
    if (step.outcome.status != FileStatus::Ok) return FileFailure(ShowOutcome(step.outcome), step.outcome.path);
    const auto& record = step.record.bytes;
    if (!record) return FileFailure("无法打开文件", step.record.path);
    std::printf("ECC加密密钥%zu内容 (%s): %s\n", i + 1, step.record.path.c_str(),
                BytesToHex(record->data(), static_cast<int>(record->size())).c_str());
  }
  // A second loop, so both keys are encrypted before either is decrypted. It needs nothing from
  // the first loop but the files and the same key set.
  for (std::size_t i = 0; i < KeySuffixes.size(); ++i) {
    const KeyDecryption step = DecryptKeyFile(keys, KeySuffixes[i]);
    if (step.outcome.status != FileStatus::Ok) return FileFailure(ShowOutcome(step.outcome), step.outcome.path);
    const auto& key = step.plain.bytes;
    if (!key) return FileFailure("无法打开文件", step.plain.path);
    std::printf("ECC解密密钥%zu内容 (%s): %s\n", i + 1, step.plain.path.c_str(),
                cp936::ToUtf8(TextUpToZero(key->data(), key->size())).c_str());
  }
  return 0;
}

}  // namespace

// RunStandardTest must come first, since it fills the key set the three parts use. ShowHybrid
// alone can fail, so its status is the command's.
int RunDemo(const CliArgs& args) {
  if (!args.empty()) return UsageError("demo takes no arguments");
  EccKeySet keys;
  RunStandardTest(&keys);
  ShowStandardTest(keys);
  ShowKeyDistribution(keys);
  return ShowHybrid(keys);
}
