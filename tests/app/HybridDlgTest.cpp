/*
 * Drives the hybrid encryption dialog through its boxes and buttons and compares the results with
 * blocks computed separately and with the files on the test drive. Triple DES works in memory:
 * encrypting reads the boxes and stores a 256-byte cipher, which decrypting then uses. The key
 * buttons work through files, so decrypting keys needs the record files that encrypting them has
 * written. Opening the dialog removes files, so tests that plant files for a button to meet do it
 * while the dialog is running.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/HybridDlg.h"
#include "base/Cp936.h"
#include "base/DriveC.h"
#include "base/DriveCLock.h"
#include "cipher/DesCipher.h"
#include "engine/IntCodecs.h"
#include "lessons/ProgramTexts.h"
#include "platform/testing/TestHooks.h"
#include "tests/support/DialogTest.h"
#include "tests/support/FixedKeySet.h"

using TestHooks::DialogDriver;
using TestHooks::RunModal;
namespace fs = std::filesystem;

namespace {

using Block = std::array<unsigned char, 256>;

// The block the dialog must produce, built without the dialog's own helpers:
// key 1 in bytes 0-7, key 2 in 8-15, the text zero-filled to 32 blocks.
Block Oracle(const std::string& key1, const std::string& key2, const Block& in, bool decrypt) {
  // Starts as zeros, so a short key keeps zeros behind it: "k1" fills bytes 0 and 1 and leaves 2
  // to 7 zero. Longer keys are cut at 8 bytes.
  unsigned char key[16] = {};
  std::memcpy(key, key1.data(), std::min<std::size_t>(key1.size(), 8));
  std::memcpy(key + 8, key2.data(), std::min<std::size_t>(key2.size(), 8));
  Block out = in;
  CDesCipher des;
  EXPECT_TRUE(des.Process(out.data(), out.data(), 256, key, 16, decrypt));
  return out;
}

// The text must fit in 256 bytes; what it does not fill stays zero.
Block TextBlock(const std::string& text) {
  Block block{};
  std::memcpy(block.data(), text.data(), text.size());
  return block;
}

std::string Hex(const std::string& bytes) {
  return BytesToHex(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

// 255 of the 256 bytes give 510 digits, so the last byte of the 32nd block is absent from the hex
// text.
std::string CipherHex(const Block& block) { return BytesToHex(block.data(), 255); }

// A block without a zero byte comes back whole, as 256 bytes.
std::string UpToZero(const Block& block) {
  return std::string(reinterpret_cast<const char*>(block.data()),
                     std::find(block.begin(), block.end(), 0) - block.begin());
}

std::string Repeat(const std::string& unit, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += unit;
  return s;
}

const CString KeyLengthMessage = "2个密钥长度不是16个字符!";

// Holds one dialog with the fixed key set for tests that need a single window. Tests that loop
// over cases build their own dialog each time, so that no keys, cipher or text pass from one case
// to the next.
class HybridDlgTest : public DialogTest {
 protected:
  CHybridDlg m_dialog;
  void SetUp() override {
    DialogTest::SetUp();
    m_dialog.m_keys = FixedKeySet();
  }

  // Meant for boxes that are still empty; a test that types into a filled box clears it first.
  static void TypeKeysAndText(DialogDriver& d, const CString& key1, const CString& key2, const CString& text) {
    d.TypeText(IDC_KEY1, key1);
    d.TypeText(IDC_KEY2, key2);
    d.TypeText(IDC_PLAINTEXT, text);
  }
};

// ---------------------------------------------------------------- opening

TEST_F(HybridDlgTest, OpeningRemovesUntilTheFirstMissingFile) {
  struct Case {
    std::vector<std::string> present;
    std::vector<std::string> remaining;
  };
  // The removals run des.dat, jiamides.dat, jiemijiamides.dat. With five files present these three
  // go and the two of key 2 stay; with jiamides.dat missing, just des.dat goes and
  // jiemijiamides.dat stays behind the gap.
  const Case cases[] = {
      // des.dat absent: its removal fails and ends the removals.
      {{"jiamides.dat", "jiemijiamides.dat"}, {"jiamides.dat", "jiemijiamides.dat"}},
      {{"des.dat", "jiamides.dat", "jiemijiamides.dat", "jiami1des.dat", "jiemi1jiami1des.dat"},
       {"jiami1des.dat", "jiemi1jiami1des.dat"}},
      {{"des.dat", "jiemijiamides.dat"}, {"jiemijiamides.dat"}},
  };
  for (const Case& c : cases) {
    // Clears what the previous case left, so the final listing shows this case alone.
    for (const std::string& name : DriveFiles()) fs::remove(DrivePath(name));
    for (const std::string& name : c.present) WriteFile(name, "x");
    CHybridDlg dialog;
    RunModal(dialog, [](DialogDriver&) {});
    EXPECT_EQ(DriveFiles(), c.remaining);
  }
  EXPECT_TRUE(MessageTexts().empty());
}

// ---------------------------------------------------------------- triple DES

TEST_F(HybridDlgTest, EncryptShowsTheFirst255BytesAs510HexDigits) {
  struct Case {
    CString key1, key2, text;
  };
  // Lengths count in code page 936 bytes, two for each Chinese character: "汉字汉字" fills all 8 key
  // bytes, while "密钥ab" has 6 and is followed by two zeros. The last case is the longest text
  // accepted.
  const Case cases[] = {
      {"abcdefgh", "12345678", "hello"},
      {"k1", "", "short keys are zero-filled"},
      {"汉字汉字", "密钥ab", "中文内容"},
      {"abcdefgh", "12345678", ""},
      {"abcdefgh", "12345678", CString(Repeat("z", 254))},
  };
  for (const Case& c : cases) {
    CHybridDlg dialog;
    RunModal(dialog, [&c](DialogDriver& d) {
      TypeKeysAndText(d, c.key1, c.key2, c.text);
      d.Click(IDC_ENCRYPT_3DES);
      const std::string hex = d.Text(IDC_CIPHER_HEX).Bytes();
      EXPECT_EQ(hex.size(), 510u);
      EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
      EXPECT_EQ(hex, CipherHex(Oracle(c.key1.Bytes(), c.key2.Bytes(), TextBlock(c.text.Bytes()), false)));
    });
    ASSERT_TRUE(dialog.m_cipher.has_value());
    // The hex box cannot show the last byte of the block; the stored cipher is compared in full.
    EXPECT_EQ(*dialog.m_cipher, Oracle(c.key1.Bytes(), c.key2.Bytes(), TextBlock(c.text.Bytes()), false));
  }
}

TEST_F(HybridDlgTest, DecryptGivesTheTextBack) {
  const std::string key1 = "abcdefgh", key2 = "12345678";
  // A text whose ciphertext holds zero bytes.
  std::string zeroCipherText;
  // Each candidate fits in the first 8-byte block, so the tries differ in that block's cipher
  // alone. A zero byte matters because a cipher handled as a zero-terminated string would be cut
  // there.
  for (int i = 0; zeroCipherText.empty() && i < 100; ++i) {
    const std::string candidate = "zero " + std::to_string(i);
    const Block cipher = Oracle(key1, key2, TextBlock(candidate), false);
    if (std::count(cipher.begin(), cipher.begin() + 255, 0) > 0) zeroCipherText = candidate;
  }
  ASSERT_FALSE(zeroCipherText.empty());
  // The last three texts are exactly 254 bytes (127 Chinese characters take two each) and so reach
  // into the 32nd block. The final one ends in a different character, which shows a lost or
  // altered last byte.
  const CString texts[] = {"hello",
                           "混合加密的中文内容,带标点。",
                           CString(zeroCipherText),
                           CString(Repeat("x", 254)),
                           CString(Repeat("汉", 127)),
                           CString(Repeat("a", 253) + "~")};
  for (const CString& text : texts) {
    CHybridDlg dialog;
    RunModal(dialog, [&](DialogDriver& d) {
      TypeKeysAndText(d, key1.c_str(), key2.c_str(), text);
      d.Click(IDC_ENCRYPT_3DES);
      // The hex box lacks the cipher's last byte, without which the 32nd block could not be
      // recovered, so decrypting has to start from the stored 256 bytes.
      d.Click(IDC_DECRYPT_3DES);
      EXPECT_EQ(d.Text(IDC_DECRYPTED), text) << text.GetLength() << " bytes";
    });
  }
}

TEST_F(HybridDlgTest, EmptyTextEncryptsAZeroBlock) {
  RunModal(m_dialog, [](DialogDriver& d) {
    TypeKeysAndText(d, "abcdefgh", "12345678", "");
    d.Click(IDC_ENCRYPT_3DES);
    const std::string hex = d.Text(IDC_CIPHER_HEX).Bytes();
    ASSERT_EQ(hex.size(), 510u);
    // Equal zero blocks under the same keys give equal cipher blocks. The loop compares blocks 2
    // to 31, at 16 digits each, with the first; the last 14 digits belong to the shortened 32nd
    // block and are left out.
    for (std::size_t at = 16; at + 16 <= hex.size(); at += 16) EXPECT_EQ(hex.substr(at, 16), hex.substr(0, 16));
    d.Click(IDC_DECRYPT_3DES);
    EXPECT_EQ(d.Text(IDC_DECRYPTED), "");
  });
}

// Decrypting does not read the boxes. The typed key is ignored, the empty key members count as
// zero keys, and with no cipher stored a block of zeros is decrypted.
TEST_F(HybridDlgTest, DecryptBeforeAnyEncryptionDecryptsZeros) {
  CHybridDlg dialog;
  RunModal(dialog, [&dialog](DialogDriver& d) {
    d.TypeText(IDC_KEY1, "typed but not read");
    d.Click(IDC_DECRYPT_3DES);
    EXPECT_EQ(dialog.m_strDecrypted.Bytes(), UpToZero(Oracle("", "", Block{}, true)));
    EXPECT_EQ(d.Text(IDC_KEY1), "");  // every box refreshed from the members
  });
  // Decrypting the zeros must not leave behind a cipher that looks like the result of an
  // encryption.
  EXPECT_FALSE(dialog.m_cipher.has_value());
}

TEST_F(HybridDlgTest, KeysTypedAfterEncryptionWaitUntilTheBoxesAreRead) {
  RunModal(m_dialog, [this](DialogDriver& d) {
    TypeKeysAndText(d, "abcdefgh", "12345678", "secret");
    d.Click(IDC_ENCRYPT_3DES);
    const CString firstHex = d.Text(IDC_CIPHER_HEX);
    d.Clear(IDC_KEY1);
    d.TypeText(IDC_KEY1, "zzzzzzzz");
    // Works with the key members of the last encryption and then refreshes the boxes from them, so
    // the newly typed key is replaced by the old one.
    d.Click(IDC_DECRYPT_3DES);
    EXPECT_EQ(d.Text(IDC_DECRYPTED), "secret");
    EXPECT_EQ(d.Text(IDC_KEY1), "abcdefgh");
    EXPECT_EQ(m_dialog.m_strKey1, "abcdefgh");

    d.Clear(IDC_KEY1);
    d.TypeText(IDC_KEY1, "zzzzzzzz");
    // Encrypting does read the boxes, so the same typed key counts this time and the cipher
    // changes.
    d.Click(IDC_ENCRYPT_3DES);
    EXPECT_NE(d.Text(IDC_CIPHER_HEX), firstHex);
    EXPECT_EQ(d.Text(IDC_CIPHER_HEX).Bytes(), CipherHex(Oracle("zzzzzzzz", "12345678", TextBlock("secret"), false)));
    d.Click(IDC_DECRYPT_3DES);
    EXPECT_EQ(d.Text(IDC_DECRYPTED), "secret");
  });
}

TEST_F(HybridDlgTest, TextOver254BytesIsRefusedAndChangesNothing) {
  // One byte over the limit in single-byte characters, and 128 two-byte characters, 256 bytes,
  // which a count of characters would let through.
  const CString tooLong[] = {CString(Repeat("a", 255)), CString(Repeat("汉", 128))};
  for (const CString& text : tooLong) {
    CHybridDlg dialog;
    RunModal(dialog, [&](DialogDriver& d) {
      TypeKeysAndText(d, "abcdefgh", "12345678", "first");
      d.Click(IDC_ENCRYPT_3DES);
      const CString hex = d.Text(IDC_CIPHER_HEX);
      // A copy, to be compared after the refused click.
      const Block cipher = *dialog.m_cipher;
      d.Clear(IDC_PLAINTEXT);
      d.TypeText(IDC_PLAINTEXT, text);
      d.Clear(IDC_KEY1);
      // A changed key next to the long text shows whether the refused click took any box into the
      // members; m_strKey1 must keep its old value.
      d.TypeText(IDC_KEY1, "newkey!!");
      // The recorded messages are not reset between the two texts, so the new one is counted from
      // here.
      const std::size_t before = MessageTexts().size();
      d.Click(IDC_ENCRYPT_3DES);
      const std::vector<CString> messages = MessageTexts();
      ASSERT_EQ(messages.size(), before + 1);
      EXPECT_NE(messages.back().Find("254"), -1);
      EXPECT_EQ(d.Text(IDC_CIPHER_HEX), hex);
      EXPECT_EQ(*dialog.m_cipher, cipher);
      EXPECT_EQ(dialog.m_strKey1, "abcdefgh");
      EXPECT_EQ(d.Text(IDC_PLAINTEXT), text);
      // Old key and old cipher still belong together after the refusal, so the first text comes
      // back.
      d.Click(IDC_DECRYPT_3DES);
      EXPECT_EQ(d.Text(IDC_DECRYPTED), "first");
    });
  }
}

// ---------------------------------------------------------------- the key files

TEST_F(HybridDlgTest, EncryptKeysNeedsEightBytesEach) {
  struct Case {
    CString key1, key2;
  };
  // Either key may be the short one. "汉字ab" is 4 characters but 6 bytes, so it fails beside a full
  // second key.
  const Case cases[] = {{"abcdefgh", "abcdefg"}, {"abcdefg", "abcdefgh"}, {"", ""}, {"汉字ab", "12345678"}};
  for (const Case& c : cases) {
    // Starts the record afresh, so that each case can expect exactly one message.
    TestHooks::RecordMessageBoxes();
    CHybridDlg dialog;
    dialog.m_keys = FixedKeySet();
    RunModal(dialog, [&c](DialogDriver& d) {
      d.TypeText(IDC_KEY1, c.key1);
      d.TypeText(IDC_KEY2, c.key2);
      d.Click(IDC_ENCRYPT_KEYS);
      EXPECT_EQ(d.Text(IDC_KEY1_ENCRYPTED), "");
      EXPECT_EQ(d.Text(IDC_KEY2_ENCRYPTED), "");
    });
    EXPECT_EQ(MessageTexts(), std::vector<CString>{KeyLengthMessage});
    // The length check comes before any file is made, des.dat included.
    EXPECT_TRUE(DriveFiles().empty());
  }
}

TEST_F(HybridDlgTest, EncryptAndDecryptTheKeys) {
  const CString key1 = "abcdefgh", key2 = "汉字汉字";
  RunModal(m_dialog, [&](DialogDriver& d) {
    TypeKeysAndText(d, key1, key2, "");
    d.Click(IDC_ENCRYPT_KEYS);
    // Key 1's record stands in the box labelled for key 2, and the other way round.
    EXPECT_EQ(d.Text(IDC_KEY2_ENCRYPTED).Bytes(), Hex(ReadFile("jiamides.dat")));
    EXPECT_EQ(d.Text(IDC_KEY1_ENCRYPTED).Bytes(), Hex(ReadFile("jiami1des.dat")));
    EXPECT_FALSE(ReadFile("jiamides.dat").empty());
    // Both keys pass through des.dat in turn, the second written over the first, so key 2 is what
    // remains.
    EXPECT_EQ(ReadFile("des.dat"), key2.Bytes());
    EXPECT_EQ(d.Text(IDC_KEY1_DECRYPTED), "");

    d.Click(IDC_DECRYPT_KEYS);
    EXPECT_EQ(d.Text(IDC_KEY1_DECRYPTED), key1);
    EXPECT_EQ(d.Text(IDC_KEY2_DECRYPTED), key2);
  });
  EXPECT_EQ(ReadFile("jiemijiamides.dat"), key1.Bytes());
  EXPECT_EQ(ReadFile("jiemi1jiami1des.dat"), key2.Bytes());
  // Key files hold secrets in plain or encrypted form, so each must be readable and writable by
  // its owner alone.
  for (const std::string& name : DriveFiles()) {
    struct stat info {};
    ASSERT_EQ(stat(DrivePath(name).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
  }
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(HybridDlgTest, DecryptKeysBeforeEncryptKeysIsAMessage) {
  RunModal(m_dialog, [this](DialogDriver& d) {
    TypeKeysAndText(d, "abcdefgh", "12345678", "kept as typed");
    d.Click(IDC_DECRYPT_KEYS);
    const std::vector<CString> messages = MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    // Position 0 means that the message begins with this text; whatever follows the path is left
    // open.
    EXPECT_EQ(messages[0].Find("加密密钥文件打开失败" + CFile::RealPath("C:\\jiamides.dat")), 0);
    EXPECT_NE(messages[0].Find("/驱动器C/jiamides.dat"), -1);  // the real path, in code page 936
    EXPECT_TRUE(m_dialog.IsRunningModal());
    EXPECT_EQ(d.Text(IDC_PLAINTEXT), "kept as typed");
    EXPECT_EQ(d.Text(IDC_KEY1), "abcdefgh");

    // The program goes on: the keys encrypt and decrypt as usual afterwards.
    d.Click(IDC_ENCRYPT_KEYS);
    d.Click(IDC_DECRYPT_KEYS);
    EXPECT_EQ(d.Text(IDC_KEY1_DECRYPTED), "abcdefgh");
    EXPECT_EQ(d.Text(IDC_KEY2_DECRYPTED), "12345678");
  });
  // The one message is that of the early click; the later round trip adds none.
  EXPECT_EQ(MessageTexts().size(), 1u);
}

// A key file not made or not written stops the handler after its message; a DES key file
// that does not open is shown for each key and the handler goes on.
TEST_F(HybridDlgTest, KeyFilesThatCannotBeMadeAreMessages) {
  struct Case {
    const char* what;
    std::function<void(HybridDlgTest&)> spoil;
    int button;
    std::vector<CString> messages;
  };
  const Case cases[] = {
      {"record file is a directory",
       [](HybridDlgTest& t) { fs::create_directory(t.DrivePath("jiamides.dat")); },
       IDC_ENCRYPT_KEYS,
       {"can not open the file!\n" + CFile::RealPath("C:\\jiamides.dat")}},
      {"des.dat cannot be written",
       [](HybridDlgTest& t) { fs::create_directory(t.DrivePath("des.dat")); },
       IDC_ENCRYPT_KEYS,
       {"des密钥文件写入失败" + CFile::RealPath("C:\\des.dat") + "\n是一个目录\n原文件保持不变。"}},
      {"decrypted key file is a directory",
       [](HybridDlgTest& t) { fs::create_directory(t.DrivePath("jiemijiamides.dat")); },
       IDC_DECRYPT_KEYS,
       {"can not open the file!\n" + CFile::RealPath("C:\\jiemijiamides.dat")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A spoiled case leaves a directory under a key file's name, so the clearing has to take
    // directories as well as files.
    for (const std::string& name : DriveFiles()) fs::remove_all(DrivePath(name));
    TestHooks::RecordMessageBoxes();
    CHybridDlg dialog;
    dialog.m_keys = FixedKeySet();
    RunModal(dialog, [&](DialogDriver& d) {
      TypeKeysAndText(d, "abcdefgh", "12345678", "still here");
      // The decrypting case needs valid record files before its output name is blocked; otherwise
      // it would stop at opening the records.
      if (c.button == IDC_DECRYPT_KEYS) d.Click(IDC_ENCRYPT_KEYS);
      // Read just before the failing click: empty in the encrypting cases, filled in the
      // decrypting one, and unchanged afterwards in both.
      const CString shown1 = d.Text(IDC_KEY1_ENCRYPTED), shown2 = d.Text(IDC_KEY2_ENCRYPTED);
      c.spoil(*this);
      d.Click(c.button);
      EXPECT_EQ(MessageTexts(), c.messages);
      EXPECT_TRUE(dialog.IsRunningModal());
      EXPECT_EQ(d.Text(IDC_PLAINTEXT), "still here");
      EXPECT_EQ(d.Text(IDC_KEY1_ENCRYPTED), shown1);
      EXPECT_EQ(d.Text(IDC_KEY2_ENCRYPTED), shown2);
    });
  }
}

// A write that fails (the file size limit stands in for a full disk) keeps the old
// file, names the file and the reason, and stops the handler.
TEST_F(HybridDlgTest, FailedWritesKeepTheOldFileAndSaySo) {
  struct Case {
    const char* what;
    int button;
    rlim_t limit;  // bytes a file may hold while the button runs
    const char* file;
    CString message;
  };
  const CString kept = "\n文件太大\n原文件保持不变。";
  // A limit of 4 bytes is below the 8 bytes of a key. With 50, des.dat can still be written and
  // the longer record is the first to fail, so each case stops at the file it names.
  const Case cases[] = {
      {"des.dat", IDC_ENCRYPT_KEYS, 4, "des.dat", "des密钥文件写入失败" + CFile::RealPath("C:\\des.dat") + kept},
      {"record file", IDC_ENCRYPT_KEYS, 50, "jiamides.dat",
       "密钥文件写入失败" + CFile::RealPath("C:\\jiamides.dat") + kept},
      {"plain file", IDC_DECRYPT_KEYS, 4, "jiemijiamides.dat",
       "密钥文件写入失败" + CFile::RealPath("C:\\jiemijiamides.dat") + kept},
  };
  // By default this signal ends the process when a write passes the size limit; ignored, it lets
  // the write fail with an error the dialog can report.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestHooks::RecordMessageBoxes();
    CHybridDlg dialog;
    dialog.m_keys = FixedKeySet();
    RunModal(dialog, [&](DialogDriver& d) {
      TypeKeysAndText(d, "abcdefgh", "12345678", "");
      d.Click(IDC_ENCRYPT_KEYS);
      const std::string old = Repeat("old bytes ", 3);
      // The 30 old bytes are written before the limit is lowered, since they would not fit under
      // 4.
      WriteFile(c.file, old);
      rlimit saved{};
      ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
      rlimit small = saved;
      // Lowers the soft limit alone; with the hard limit unchanged, the process may raise it again
      // afterwards.
      small.rlim_cur = c.limit;
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
      d.Click(c.button);
      // Put back before the checks, because the limit holds for the whole process and would also
      // affect later file writes.
      setrlimit(RLIMIT_FSIZE, &saved);
      EXPECT_EQ(MessageTexts(), std::vector<CString>{c.message});
      EXPECT_EQ(ReadFile(c.file), old);
      EXPECT_TRUE(dialog.IsRunningModal());
    });
    // The listing includes dot files, so an unfinished hidden file left by a failed write would
    // show up here.
    for (const std::string& name : DriveFiles()) EXPECT_NE(name.front(), '.') << "left: " << name;
  }
  std::signal(SIGXFSZ, handler);
}

// Another program on the drive: a step waits for its turn and, when it does not
// come, says so and touches nothing.
TEST_F(HybridDlgTest, AStepWaitsForTheDriveAndSaysWhenBusy) {
  RunModal(m_dialog, [&](DialogDriver& d) {
    TypeKeysAndText(d, "abcdefgh", "12345678", "");
    // Held until the lambda returns, so the click meets a drive that is already taken.
    const DriveCLock other(0);
    ASSERT_TRUE(other.Held());
    d.Click(IDC_ENCRYPT_KEYS);
    EXPECT_EQ(d.Text(IDC_KEY1_ENCRYPTED), "");
  });
  EXPECT_EQ(
      MessageTexts(),
      std::vector<CString>{"C盘目录正被另一个程序使用:" + CString(*cp936::FromUtf8(DriveCRoot())) + "\n请稍后再试。"});
  EXPECT_FALSE(Exists("des.dat"));
}

// A key file that is a link is replaced by a file of the program's own, owner-only;
// what the link pointed at is left alone.
TEST_F(HybridDlgTest, LinksInTheDriveAreReplacedNotFollowed) {
  const std::string outside = Scratch() + "/outside";
  std::ofstream(outside) << "not a key file";
  // Sets the mode outright, so that the comparison at the end does not depend on the process's
  // umask.
  fs::permissions(outside, fs::perms(0644));
  const char* const names[] = {"des.dat", "jiamides.dat", "jiemijiamides.dat"};
  RunModal(m_dialog, [&](DialogDriver& d) {
    // The links are made with the dialog already open, since its opening removes files of these
    // names.
    for (const char* name : names) fs::create_symlink(outside, DrivePath(name));
    TypeKeysAndText(d, "abcdefgh", "12345678", "");
    d.Click(IDC_ENCRYPT_KEYS);
    d.Click(IDC_DECRYPT_KEYS);
    EXPECT_EQ(d.Text(IDC_KEY1_DECRYPTED), "abcdefgh");
  });
  EXPECT_TRUE(MessageTexts().empty());
  for (const char* name : names) {
    // Asks about the name itself; following a link would report the outside file as regular and
    // hide a link still in place.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(DrivePath(name)))) << name;
    EXPECT_EQ(Mode(DrivePath(name)), 0600u) << name;
  }
  std::ifstream in(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a key file");
  EXPECT_EQ(Mode(outside), 0644u);
}

TEST_F(HybridDlgTest, LargeKeyFilesAreShownBounded) {
  RunModal(m_dialog, [this](DialogDriver& d) {
    // Planted after the opening, which would have removed it. Key 1 then covers the first 8 bytes
    // and 8992 of the 9000 stay, so the record and the decrypted file are long too.
    WriteFile("des.dat", std::string(9000, 'A'));  // written over at its start, not cut short
    TypeKeysAndText(d, "abcdefgh", "12345678", "");
    d.Click(IDC_ENCRYPT_KEYS);
    const std::string record = ReadFile("jiamides.dat");
    ASSERT_GT(record.size(), 8000u);
    // The box shows the first 8000 bytes of the file, which makes 16000 digits.
    EXPECT_EQ(d.Text(IDC_KEY2_ENCRYPTED).Bytes(), Hex(record.substr(0, 8000)));

    d.Click(IDC_DECRYPT_KEYS);
    const std::string plain = ReadFile("jiemijiamides.dat");
    ASSERT_EQ(plain, "abcdefgh" + std::string(8992, 'A'));
    EXPECT_EQ(d.Text(IDC_KEY1_DECRYPTED).Bytes(), plain.substr(0, 8000));
    // Key 2 was written over the same first 8 bytes of des.dat, so its file has the same 8992
    // bytes behind it.
    EXPECT_EQ(d.Text(IDC_KEY2_DECRYPTED).Bytes(), ("12345678" + std::string(8992, 'A')).substr(0, 8000));
  });
  EXPECT_TRUE(MessageTexts().empty());
}

// Damaged records decrypt to bytes without meaning, shown like any others.
TEST_F(HybridDlgTest, DamagedRecordFilesDecryptWithoutAMessage) {
  RunModal(m_dialog, [this](DialogDriver& d) {
    TypeKeysAndText(d, "abcdefgh", "12345678", "");
    d.Click(IDC_ENCRYPT_KEYS);
    std::string record1 = ReadFile("jiamides.dat");
    ASSERT_GT(record1.size(), 40u);
    // Changes ten bytes, at 1, 4 and so on up to 28, and keeps the length of the file.
    for (std::size_t at = 1; at < 30; at += 3) record1[at] = static_cast<char>(record1[at] ^ 0x5a);
    WriteFile("jiamides.dat", record1);
    WriteFile("jiami1des.dat", ReadFile("jiami1des.dat").substr(0, 10));  // cut inside a record

    d.Click(IDC_DECRYPT_KEYS);
    EXPECT_TRUE(m_dialog.IsRunningModal());
    EXPECT_NE(m_dialog.m_strKey1Decrypted, "abcdefgh");
    // The shown text may be shorter than the decrypted file but not longer, even when the bytes
    // have no meaning.
    EXPECT_LE(m_dialog.m_strKey1Decrypted.GetLength(), static_cast<int>(ReadFile("jiemijiamides.dat").size()));
    EXPECT_LE(m_dialog.m_strKey2Decrypted.GetLength(), static_cast<int>(ReadFile("jiemi1jiami1des.dat").size()));
  });
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(HybridDlgTest, BeforeTheFirstStandardTestOnlyTheKeyButtonsAsk) {
  CHybridDlg dialog;  // a key set that holds no values
  RunModal(dialog, [](DialogDriver& d) {
    TypeKeysAndText(d, "abcdefgh", "12345678", "3DES works");
    d.Click(IDC_ENCRYPT_KEYS);
    d.Click(IDC_DECRYPT_KEYS);
    // One message for each of the two key buttons; triple DES below takes its keys from the boxes
    // and needs no key set.
    EXPECT_EQ(MessageTexts(), (std::vector<CString>{KeysNotMadeText, KeysNotMadeText}));
    d.Click(IDC_ENCRYPT_3DES);
    d.Click(IDC_DECRYPT_3DES);
    EXPECT_EQ(d.Text(IDC_DECRYPTED), "3DES works");
    EXPECT_EQ(d.Text(IDC_KEY1_ENCRYPTED), "");
  });
  EXPECT_TRUE(DriveFiles().empty());
}

// ---------------------------------------------------------------- template

TEST_F(HybridDlgTest, LabelsStandOnTheRowsOfTheirBoxes) {
  RunModal(m_dialog, [](DialogDriver& d) {
    EXPECT_EQ(d.Caption(), "混合加密");
    EXPECT_TRUE(d.FontFamily() == "AR PL UMing CN" || d.FontFamily() == reinterpret_cast<const char*>(u8"宋体"))
        << d.FontFamily();
    EXPECT_TRUE(d.FontHasGlyphs(u8"请输入密钥需要加密内容解密后"));
    const std::pair<CString, int> rows[] = {{"请输入密钥1:", IDC_KEY1},
                                            {"请输入密钥2:", IDC_KEY2},
                                            {"需要加密内容", IDC_PLAINTEXT},
                                            {"ECC加密密钥1内容", IDC_KEY1_ENCRYPTED},
                                            {"ECC解密密钥1内容", IDC_KEY1_DECRYPTED},
                                            {"ECC加密密钥2内容", IDC_KEY2_ENCRYPTED},
                                            {"ECC解密密钥2内容", IDC_KEY2_DECRYPTED},
                                            {"3Des加密后内容", IDC_CIPHER_HEX},
                                            {"3Des解密后内容", IDC_DECRYPTED}};
    // Lies above any box, so the first row passes; from then on each box must start lower than the
    // one before, which makes the table's order the order on screen.
    int previousTop = -1;
    for (const auto& row : rows) {  // no structured binding: the lambda below captures text (clang 14)
      const CString& text = row.first;
      const int id = row.second;
      SCOPED_TRACE(id);
      const TestHooks::ControlInfo box = d.Control(id);
      const std::vector<TestHooks::ControlInfo> controls = d.Controls();
      const auto label = std::find_if(controls.begin(), controls.end(),
                                      [&](const TestHooks::ControlInfo& c) { return c.text == text; });
      ASSERT_NE(label, controls.end());
      EXPECT_TRUE(label->centred);
      const int middle = label->y + label->height / 2;
      EXPECT_GE(middle, box.y);
      EXPECT_LE(middle, box.y + box.height);
      // The label may reach less than 4 units past the left edge of its box.
      EXPECT_LT(label->x + label->width, box.x + 4);
      EXPECT_GT(box.y, previousTop);
      previousTop = box.y;
      EXPECT_TRUE(box.border && box.tabStop && box.autoHScroll);
    }
    // Both button rows stand below the last box, the key buttons above those of triple DES.
    const int keyButtons = d.Control(IDC_ENCRYPT_KEYS).y, desButtons = d.Control(IDC_ENCRYPT_3DES).y;
    EXPECT_GT(keyButtons, previousTop);
    EXPECT_GT(desButtons, keyButtons);
    EXPECT_EQ(d.Control(IDC_KEY1).maxBytes, 8);
    EXPECT_EQ(d.Control(IDC_KEY2).maxBytes, 8);
    // Five Chinese characters are 10 bytes; the limit of 8 keeps four whole ones. The nine digits
    // below lose their last.
    d.Type(IDC_KEY1, u8"汉字汉字汉");
    d.Type(IDC_KEY2, u8"123456789");
    EXPECT_EQ(d.Text(IDC_KEY1), "汉字汉字");
    EXPECT_EQ(d.Text(IDC_KEY2), "12345678");
  });
}

}  // namespace
