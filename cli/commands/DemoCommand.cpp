// velantrix-cli demo: the program's three demonstrations in the terminal, on
// the same engine, cipher, buffers and texts as its dialogs. Prints UTF-8; the
// texts that the dialogs hold in code page 936 are converted on the way in and
// out.

#include "cli/commands/DemoCommand.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <stdlib.h>

#include "base/Cp936.h"
#include "base/DriveC.h"
#include "base/DriveCLock.h"
#include "cipher/DesCipher.h"
#include "cli/DriveWarning.h"
#include "cli/Messages.h"
#include "engine/EccKeySet.h"
#include "engine/FileEncryption.h"
#include "engine/IntCodecs.h"
#include "engine/KeyGeneration.h"
#include "lessons/HybridBuffers.h"
#include "lessons/HybridKeyFiles.h"
#include "lessons/KeyFileLayout.h"
#include "lessons/ProgramTexts.h"
#include "lessons/TransferMessage.h"

namespace {

// The sample texts are UTF-8 literals. They are printed as they stand, but go through ToCp936
// before the engine or the cipher gets them.
constexpr char SampleUser1[] = "张三";
constexpr char SampleUser2[] = "李四";
// Both sample keys are eight ASCII characters, one full DES key each. ASCII has the same bytes in
// UTF-8 and code page 936, so the conversion leaves them unchanged.
constexpr char SampleKey1[] = "abcdefgh";
constexpr char SampleKey2[] = "12345678";
constexpr char SampleText[] = "混合加密演示:用两个密钥的三重DES加密这段文字。";

// ---------------------------------------------------------------- code page 936

std::string ToCp936(const std::string& utf8) { return cp936::FromUtf8(utf8).value_or(utf8); }

// A text of the program's, as printed.
std::string Text(const char* programText) { return cp936::ToUtf8(programText); }

// ---------------------------------------------------------------- key files

int FileFailure(const std::string& what, const std::string& path, int error = 0) {
  // An error of 0 means that no system reason is at hand, as when a file could not be read back;
  // the message then ends after the path.
  return Failure("demo", what + " " + QuotedPath(path) + (error != 0 ? ": " + FileReason(error) : std::string()));
}

// Callers come here after seeing a status other than Ok, so the final return serves the Ok case.
// With no default label, a compiler that warns about switches can point out a status added later.
int OutcomeFailure(const FileOutcome& outcome) {
  switch (outcome.status) {
    case FileStatus::InputNotOpened: return FileFailure("cannot open", outcome.path, outcome.error);
    case FileStatus::OutputNotCreated: return FileFailure("cannot create", outcome.path, outcome.error);
    case FileStatus::OutputNotWritten: return FileFailure("failed to write", outcome.path, outcome.error);
    case FileStatus::Ok: break;
  }
  return ExitOk;
}

// ---------------------------------------------------------------- the three parts

void ShowStandardTest(const EccKeySet& keys) {
  // The string that Text returns is a temporary. It lives until the end of the full printf
  // statement, so the c_str() pointer stays valid for the call; keeping that pointer in a variable
  // would leave it dangling.
  std::printf("== %s ==\n", Text(StandardTestItem).c_str());
  std::printf("%s     %s\n", Text(PrivateKeyLabel).c_str(), DisplayDigits(&keys.k).c_str());
  std::printf("%s %s\n", Text(PublicKeyXLabel).c_str(), DisplayDigits(&keys.Kx).c_str());
  std::printf("%s %s\n\n", Text(PublicKeyYLabel).c_str(), DisplayDigits(&keys.Ky).c_str());
}

void ShowKeyDistribution(const EccKeySet& mainKeys) {
  // TransferKeys works on a copy, so the caller's key set stays as RunStandardTest left it for the
  // hybrid part, which runs afterwards.
  EccKeySet keys(mainKeys);
  const std::string message = TransferKeys(ToCp936(SampleUser1), ToCp936(SampleUser2), keys);
  std::printf("== %s ==\n", Text(KeyDistributionItem).c_str());
  std::printf("用户1: %s\n用户2: %s\n", SampleUser1, SampleUser2);
  std::printf("%s\n", Text(ServerStatusText).c_str());
  std::printf("%s\n\n", cp936::ToUtf8(message).c_str());
}

// Runs the hybrid flow under one lock: clear old key files, encrypt and decrypt the text in
// memory, write both encrypted keys, then decrypt both. The first failure ends it and its exit
// status is returned; whatever was printed before then stays printed.
int ShowHybrid(const EccKeySet& keys) {
  std::printf("== %s ==\n", Text(HybridEncryptionItem).c_str());
  // The whole flow is one step: another run on the drive waits, and this one
  // decrypts its own records.
  const DriveCLock lock;
  if (!lock.Held()) {
    // EWOULDBLOCK is the case where another run still held the lock when the wait ran out. Other
    // errors come from the directory or the lock itself and are shown with the system's reason.
    if (lock.Error() == EWOULDBLOCK) {
      return Failure("demo", "the drive C: directory " + QuotedPath(lock.Root()) +
                                 " is in use by another run; gave up after " + std::to_string(DriveCLockWaitMs / 1000) +
                                 " seconds");
    }
    return FileFailure("cannot lock the drive C: directory", lock.Root(), lock.Error());
  }
  // This has to follow the lock: done earlier, it could delete key files that another run is still
  // writing or reading back.
  RemoveKeyFilesAsDialogOpens();
  const std::string key1 = ToCp936(SampleKey1);
  const std::string key2 = ToCp936(SampleKey2);
  const std::string plain = ToCp936(SampleText);
  std::printf("%s %s\n%s %s\n", Text(Key1Label).c_str(), SampleKey1, Text(Key2Label).c_str(), SampleKey2);
  // The size is that of the converted text, the bytes the cipher gets. A Chinese character takes
  // two bytes in code page 936 against three in UTF-8.
  std::printf("%s: %s (%zu 字节)\n", Text(PlainLabel).c_str(), SampleText, plain.size());

  CDesCipher des;
  const CipherBlock cipher = EncryptTextBlock(des, key1, key2, plain);
  std::printf("%s: %s\n", Text(CipherHexLabel).c_str(), CipherBlockHex(cipher).c_str());
  std::printf("%s: %s\n", Text(DecryptedLabel).c_str(),
              cp936::ToUtf8(DecryptTextBlock(des, key1, key2, &cipher)).c_str());

  // These three arrays run parallel to KeySuffixes: index i is the same key in all of them. They
  // hold two entries while the loops run to KeySuffixes.size(), so another suffix needs another
  // entry in each.
  const std::string* keyBytes[] = {&key1, &key2};
  const char* encryptedLabels[] = {Key1EncryptedLabel, Key2EncryptedLabel};
  const char* decryptedLabels[] = {Key1DecryptedLabel, Key2DecryptedLabel};
  for (std::size_t i = 0; i < KeySuffixes.size(); ++i) {
    const KeyEncryption step = EncryptKeyFile(keys, KeySuffixes[i], *keyBytes[i]);
    // The DES key file has its own error field, apart from the outcome of the encryption, so both
    // are checked before the record is used.
    if (step.desKeyError != 0) {
      return FileFailure("cannot write the DES key file", DriveCPath(DesKeyFileName), step.desKeyError);
    }
    if (step.outcome.status != FileStatus::Ok) return OutcomeFailure(step.outcome);
    const auto& record = step.record.bytes;
    if (!record) return FileFailure("cannot read back", step.record.path);
    std::printf("%s (%s): %s\n", Text(encryptedLabels[i]).c_str(), step.record.path.c_str(),
                BytesToHex(record->data(), static_cast<int>(record->size())).c_str());
  }
  for (std::size_t i = 0; i < KeySuffixes.size(); ++i) {
    const KeyDecryption step = DecryptKeyFile(keys, KeySuffixes[i]);
    // Ok says that the files could be opened and written, not that the content made sense. That is
    // what failedGroups tells: a nonzero count means the record does not fit this key set.
    if (step.outcome.status != FileStatus::Ok) return OutcomeFailure(step.outcome);
    if (step.outcome.failedGroups != 0) {
      return Failure("demo", QuotedPath(DriveCPath(DecryptionSourceName(KeySuffixes[i]))) +
                                 " was not encrypted for this key set: another program changed it");
    }
    const auto& key = step.plain.bytes;
    if (!key) return FileFailure("cannot read back", step.plain.path);
    // The decrypted bytes are cut at the first zero byte before conversion, so zero filling after
    // the key is not printed.
    std::printf("%s (%s): %s\n", Text(decryptedLabels[i]).c_str(), step.plain.path.c_str(),
                cp936::ToUtf8(TextUpToZero(key->data(), key->size())).c_str());
  }
  return 0;
}

// The 5 seconds are written out here, while the failure message in ShowHybrid computes them from
// DriveCLockWaitMs; a change to that constant needs one here too.
constexpr char Footer[] =
    "Runs a standard test, the key-distribution message for two sample names and\n"
    "the hybrid flow on a sample text and two sample keys, printing what the\n"
    "program's windows show, in their Chinese. The hybrid flow writes the key files\n"
    "into a drive C: directory: --drive DIR, else $VELANTRIX_DRIVE_C when set, else\n"
    "a temporary directory of its own, removed at the end, so that the key files of\n"
    "the program's hybrid dialog stay as they were. demo prints the directory first.\n"
    "While it writes and reads back the key files, demo holds a lock on the\n"
    "directory, as the program's windows do, and waits up to 5 seconds for another\n"
    "run to finish with it.\n"
    "\n"
    "Example:\n"
    "  velantrix-cli demo\n"
    "  velantrix-cli demo --drive ./drive_c";

// The drive C: directory of one run: removed at the end when demo made it.
class DemoDrive {
 public:
  DemoDrive() = default;
  ~DemoDrive() {
    // m_temporary is set just for a directory that Use made itself, so one named by the option or
    // the environment is left in place.
    if (!m_temporary.empty()) {
      std::error_code unused;
      // The overload with an error code reports a failed removal there instead of throwing, which
      // would end the program if it left a destructor.
      std::filesystem::remove_all(m_temporary, unused);
    }
  }
  // A copy would hold the same path, and the first of the two to be destroyed would remove the
  // directory under the other.
  DemoDrive(const DemoDrive&) = delete;
  DemoDrive& operator=(const DemoDrive&) = delete;

  // Sets VELANTRIX_DRIVE_C to the directory; false with errno when no
  // temporary directory could be made.
  bool Use(const std::string& given) {
    if (!given.empty()) return setenv("VELANTRIX_DRIVE_C", given.c_str(), 1) == 0;
    const char* set = std::getenv("VELANTRIX_DRIVE_C");
    // A variable that is set but empty counts as unset and leads to a temporary directory.
    if (set != nullptr && *set != '\0') return true;
    std::string pattern = (std::filesystem::temp_directory_path() / "velantrix-demo-XXXXXX").string();
    // mkdtemp needs the six X at the end and writes the chosen name over them in place, so pattern
    // holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) return false;
    // Recorded before setenv, so that the destructor removes the directory even when setenv fails.
    m_temporary = pattern;
    return setenv("VELANTRIX_DRIVE_C", pattern.c_str(), 1) == 0;
  }

  bool Temporary() const { return !m_temporary.empty(); }

 private:
  std::string m_temporary;
};

// The drive object outlives all three parts. ShowHybrid's lock is released when that function
// returns, before the destructor removes a temporary directory. RunStandardTest must fill keys
// first, as the three parts all use them; the exit status is that of the hybrid part.
int RunDemo(const std::string& driveOption) {
  DemoDrive drive;
  if (!drive.Use(driveOption)) return Failure("demo", "cannot make a temporary directory: " + FileReason(errno));
  std::printf("drive C: %s%s\n\n", DriveCRoot().c_str(), drive.Temporary() ? " (temporary, removed at the end)" : "");
  WarnIfDriveOpenToOthers(driveOption.empty() ? "VELANTRIX_DRIVE_C" : "--drive");
  EccKeySet keys;
  RunStandardTest(&keys);
  ShowStandardTest(keys);
  ShowKeyDistribution(keys);
  return ShowHybrid(keys);
}

}  // namespace

void AddDemoCommand(CLI::App& root, Commands& commands) {
  CLI::App* command = AddCommand(root, "demo", "the program's three demonstrations in the terminal", Footer);
  // The parser stores the option through a reference after this function has returned. The
  // lambda's share of the pointer keeps the string alive until the command runs.
  auto drive = std::make_shared<std::string>();
  command->add_option("--drive", *drive, "the drive C: directory for the key files")->type_name("DIR");
  commands.push_back({command, [drive] { return RunDemo(*drive); }});
}
