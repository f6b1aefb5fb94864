// Random use of the program: menu commands, typing, the buttons of both
// demonstration dialogs in any order, their timers, message boxes, dialogs
// closed and opened again; and between actions the drive C: directory
// sabotaged. After every action the program is still running and answering,
// every key file it wrote is owner-only, no link in the drive led it to write
// elsewhere, and no box holds more bytes than its limit.
//
// VELANTRIX_RANDOM_SEED sets the seed (else one is drawn and printed);
// VELANTRIX_RANDOM_ACTIONS the number of actions (10000).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/VelantrixDlg.h"
#include "app/resource.h"
#include "platform/testing/TestHooks.h"
#include "tests/support/DialogTest.h"

using TestHooks::DialogDriver;
namespace fs = std::filesystem;

namespace {

// The names that Sabotage damages and CheckDrive inspects. A file under another name in the drive
// would get neither the mode check nor the damage.
const char* const KeyFiles[] = {"des.dat", "jiamides.dat", "jiami1des.dat", "jiemijiamides.dat", "jiemi1jiami1des.dat"};

// One character per string, since each takes several UTF-8 bytes and RandomText must append it
// whole.
const char8_t* const Chinese[] = {u8"混", u8"合", u8"加", u8"密", u8"钥", u8"用", u8"户", u8"张",
                                  u8"三", u8"李", u8"四", u8"公", u8"私", u8"传", u8"输", u8"测"};
// Not in code page 936: the boxes refuse them.
const char8_t* const Foreign[] = {u8"😀", u8"한", u8"ไ", u8"ش", u8"€", u8"\U0001F600", u8"ǅ"};

// An unset or empty variable gives nullopt, which lets SetUp put its own default in with value_or.
std::optional<unsigned long long> EnvironmentNumber(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::strtoull(value, nullptr, 10);
}

// What a file looked like when the test last left it.
struct FileState {
  // Together these fields show a rewrite that kept the length (the time differs) as well as a file
  // put in place of the old one (the inode differs). timespec has no operator==, so its two parts
  // are compared by hand.
  ino_t inode;
  off_t size;
  timespec modified;
  mode_t mode;
  bool operator==(const FileState& other) const {
    return inode == other.inode && size == other.size && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec && mode == other.mode;
  }
};

// lstat describes a link itself, not what it points at, so a link planted by Sabotage is never
// mistaken for a regular key file. A missing path, or one that can't be examined, gives nullopt.
std::optional<FileState> StateOf(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return std::nullopt;
  return FileState{info.st_ino, info.st_size, info.st_mtim, info.st_mode};
}

// Two drivers run nested: DriveMainWindow picks a menu command, and DriveOpened works the dialog
// it opens before the command returns. They share one generator and one action count, so a single
// seed and target cover the whole run.
class RandomUse : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    m_seed = EnvironmentNumber("VELANTRIX_RANDOM_SEED").value_or(std::random_device{}());
    m_target = static_cast<int>(EnvironmentNumber("VELANTRIX_RANDOM_ACTIONS").value_or(10000));
    m_random.seed(m_seed);
    m_root = Root();
    m_victim = Scratch() + "/victim";
    std::FILE* victim = std::fopen(m_victim.c_str(), "wb");
    std::fputs("outside the drive", victim);
    std::fclose(victim);
    // Sets the mode whatever the umask was. It must come before the state is recorded, or the
    // test's own chmod would later count as a change.
    chmod(m_victim.c_str(), 0644);
    m_victimState = StateOf(m_victim);
    std::printf("random use: seed %llu (VELANTRIX_RANDOM_SEED), %d actions\n", m_seed, m_target);
    if (geteuid() == 0) {
      std::printf(
          "random use: running as root, who reads and writes whatever the modes say: a file is made unreadable as a "
          "link to itself instead of mode 000, and the directory is not made read-only\n");
    }
  }
  void TearDown() override {
    // Sabotage may have left the directory at 0500, in which an ordinary user can't delete
    // entries. Write permission therefore has to be back before the base class runs its TearDown.
    chmod(m_root.c_str(), 0700);
    DialogTest::TearDown();
  }

  // A number from 0 to count - 1, so count must be at least 1. The standard leaves the
  // distributions' algorithms to the library, so a seed repeats a run only with the same standard
  // library.
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(m_random); }

  std::u8string RandomText() {
    std::u8string text;
    // Kinds 0, 1 and 2 draw from one pool: printable ASCII, Chinese or Foreign. Kinds 3 and 4
    // choose a pool anew for each character.
    const int kind = Pick(5);
    // Kind 3 gives 100 to 499 characters, to push against the boxes' byte limits. The others give
    // 0 to 13, so empty text occurs too.
    const int length = kind == 3 ? 100 + Pick(400) : Pick(14);
    for (int i = 0; i < length; ++i) {
      const int pool = kind < 3 ? kind : Pick(3);
      if (pool == 0) {
        text.push_back(static_cast<char8_t>(' ' + Pick(95)));
      } else if (pool == 1) {
        text += Chinese[Pick(std::size(Chinese))];
      } else if (kind == 4 || pool == 2) {
        text += Foreign[Pick(std::size(Foreign))];
      }
    }
    return text;
  }

  void EnterText(DialogDriver& d, int id) {
    const std::u8string text = RandomText();
    if (Chance(0.2)) d.Clear(id);
    // The size counts UTF-8 bytes, not characters: four Chinese characters make 12 and may still
    // be typed, five make 15 and are pasted. Text of 100 characters or more therefore always goes
    // in as one paste.
    if (text.size() <= 12 && Chance(0.7)) {
      d.Type(id, text);
    } else {
      d.Paste(id, text);
    }
  }

  // ---- the drive C: directory under sabotage

  void WriteBytes(const std::string& path, std::size_t count) {
    std::vector<unsigned char> bytes(count);
    // The contents come from the seeded generator as well, so the damage repeats with the seed.
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(m_random());
    // With O_NOFOLLOW a link still standing at the path makes the open fail, so the test itself
    // can't write into the victim. A failed open, as in a read-only directory, just leaves this
    // round without that damage.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0644);
    if (fd < 0) return;
    if (!bytes.empty() && write(fd, bytes.data(), bytes.size()) < 0) std::perror("sabotage");
    fchmod(fd, 0644);  // wider than the program's own, to see it narrowed
    close(fd);
  }

  void Sabotage() {
    const std::string name = KeyFiles[Pick(std::size(KeyFiles))];
    const std::string path = m_root + "/" + name;
    // Errors are expected here: an earlier round may have made the directory read-only, and then
    // nothing can be removed or created in it.
    std::error_code ignored;
    const bool root = geteuid() == 0;
    switch (Pick(9)) {
      case 0: fs::remove_all(path, ignored); break;
      case 1:
        fs::remove_all(path, ignored);
        WriteBytes(path, 0);
        break;
      case 2:  // cut short, not through a link
        // truncate follows links, so the lstat-based check keeps it off the victim. The new length
        // is 0 to 19 bytes, which lengthens a shorter file with zero bytes.
        if (const auto state = StateOf(path); state && S_ISREG(state->mode)) {
          if (truncate(path.c_str(), Pick(20)) != 0) std::perror("sabotage");
        } else {
          WriteBytes(path, 3);
        }
        break;
      case 3:
        fs::remove_all(path, ignored);
        mkdir(path.c_str(), 0700);
        break;
      case 4:
        if (root) {
          fs::remove_all(path, ignored);
          // The link's target is its own bare name, resolved in the same directory, so opening it
          // fails with ELOOP even for root, whom mode 000 would not stop.
          fs::create_symlink(name, path, ignored);
        } else {
          fs::remove_all(path, ignored);
          WriteBytes(path, 1 + static_cast<std::size_t>(Pick(40)));
          // Checked again because the removal may have failed and left a link, and chmod would
          // then change the victim's mode.
          if (const auto state = StateOf(path); state && S_ISREG(state->mode)) chmod(path.c_str(), 0);
        }
        break;
      case 5:
        fs::remove_all(path, ignored);
        WriteBytes(path, static_cast<std::size_t>(Pick(300)));
        break;
      case 6:
        // At 0500 existing files can still be reached, but none can be created, removed or
        // renamed. Choosing 0700 half the time lets later rounds recover.
        if (!root) chmod(m_root.c_str(), Chance(0.5) ? 0500 : 0700);
        break;
      case 7:  // a link to a file elsewhere: the program must not write there
        fs::remove_all(path, ignored);
        fs::create_symlink(m_victim, path, ignored);
        break;
      default: break;  // a quiet round
    }
    // Records all the files, not just the one damaged, after the damage is done. CheckDrive then
    // takes any later difference for the program's own writing.
    for (const char* file : KeyFiles) m_left[file] = StateOf(m_root + "/" + file);
  }

  // ---- checks after every action

  void Check(DialogDriver& d, CDialog& dialog, const CString& caption) {
    // ASSERT leaves only the function it stands in, so Act asks HasFatalFailure afterwards to stop
    // the drivers.
    ASSERT_TRUE(dialog.IsRunningModal()) << "the window ended";
    ASSERT_EQ(d.Caption(), caption) << "the window does not answer";
    for (const TestHooks::ControlInfo& control : d.Controls()) {
      // A negative maxBytes marks a control without a limit to check.
      if (control.maxBytes >= 0) {
        ASSERT_LE(d.Text(control.id).GetLength(), control.maxBytes) << "box " << control.id;
      }
    }
    CheckDrive();
  }

  void CheckDrive() {
    for (const char* file : KeyFiles) {
      const std::string path = m_root + "/" + file;
      const std::optional<FileState> now = StateOf(path);
      // Skips what is missing, what is a link or directory, and what still looks as the test left
      // it. A file without a record in m_left compares unequal to nullopt, so its first appearance
      // is checked.
      if (!now || !S_ISREG(now->mode) || now == m_left[file]) continue;
      // Written by the program since the test last touched it.
      ASSERT_EQ(now->mode & 07777, 0600u) << file << " after action " << m_actions;
      // The checked state becomes the new reference, so the file is examined again only after
      // another change.
      m_left[file] = now;
    }
    // Compares inode, size, time and mode, so a write of the same length or a bare chmod through a
    // link shows too.
    ASSERT_EQ(StateOf(m_victim), m_victimState) << "written through a link, action " << m_actions;
  }

  bool Done() const { return m_actions >= m_target || HasFatalFailure(); }

  // One action on the dialog; false when it closed the dialog.
  bool Act(DialogDriver& d, CDialog& dialog, const CString& caption, const std::function<bool()>& action) {
    // Damage comes before the action, so that the action has to cope with it. The count also rises
    // first, which makes the number in a failure message that of the action just run.
    if (Chance(0.3)) Sabotage();
    ++m_actions;
    const bool open = action();
    // A closed dialog can't be asked for its caption or boxes, so the checks are skipped. When it
    // was opened from the main window, the Check after the menu command still covers the drive.
    if (!open) return false;
    Check(d, dialog, caption);
    return !HasFatalFailure();
  }

  bool CloseOrNot(DialogDriver& d) {
    // Returns false in all three cases, which ends the driver's loop. The third case tests a
    // dialog that is ended from outside rather than by a key or its close box.
    switch (Pick(3)) {
      case 0: d.PressEscape(); break;
      case 1: d.CloseBox(); break;
      default: break;  // left open: the dialog ends when its driver returns
    }
    return false;
  }

  void DriveKeyTransport(DialogDriver& d, CDialog& dialog) {
    const CString caption = d.Caption();
    const int steps = 1 + Pick(60);
    for (int i = 0; i < steps && !Done(); ++i) {
      const bool open = Act(d, dialog, caption, [&] {
        switch (Pick(8)) {
          case 0:
          case 1: EnterText(d, IDC_USER1); break;
          case 2:
          case 3: EnterText(d, IDC_USER2); break;
          case 4: d.Click(IDC_START_TRANSFER); break;
          // Moves the timers by 0 to 2599, so a transfer may be caught at different stages when
          // the next typing, click or close arrives.
          case 5: TestHooks::AdvanceTimers(static_cast<UINT>(Pick(2600))); break;
          case 6: d.PressTab(); break;
          default: return Chance(0.15) ? CloseOrNot(d) : true;
        }
        return true;
      });
      if (!open) return;
    }
  }

  void DriveHybrid(DialogDriver& d, CDialog& dialog) {
    const CString caption = d.Caption();
    const int buttons[] = {IDC_ENCRYPT_3DES, IDC_DECRYPT_3DES, IDC_ENCRYPT_KEYS, IDC_DECRYPT_KEYS};
    const int boxes[] = {IDC_KEY1, IDC_KEY2, IDC_PLAINTEXT};
    const int steps = 1 + Pick(80);
    for (int i = 0; i < steps && !Done(); ++i) {
      const bool open = Act(d, dialog, caption, [&] {
        switch (Pick(7)) {
          case 0:
          case 1:
            // Keys of 8 bytes often enough for the key buttons to get past their check.
            if (Chance(0.4)) {
              // Pick(2) reaches just the two key boxes, not the plaintext. Clearing first matters,
              // since text left in the box would make the key longer than 8 bytes.
              const int box = boxes[Pick(2)];
              d.Clear(box);
              // Both are 8 bytes in code page 936: eight ASCII letters, or four Chinese characters
              // of two bytes each.
              d.Type(box, Chance(0.5) ? u8"abcdefgh" : u8"混合加密");
            } else {
              EnterText(d, boxes[Pick(3)]);
            }
            break;
          case 2:
          case 3:
          case 4: d.Click(buttons[Pick(4)]); break;
          case 5: d.PressTab(); break;
          default: return Chance(0.15) ? CloseOrNot(d) : true;
        }
        return true;
      });
      if (!open) return;
    }
  }

  void DriveOpened(DialogDriver& d, CDialog& dialog) {
    switch (dialog.GetTemplateId()) {
      case IDD_KEY_TRANSPORT: DriveKeyTransport(d, dialog); break;
      case IDD_HYBRID: DriveHybrid(d, dialog); break;
      default:  // the About box
        // The About box counts as an action of its own without passing through Act. When the menu
        // command that opened it was number 10000, the count ends at 10001.
        ++m_actions;
        if (Chance(0.5)) d.PressEnter();
        break;
    }
    ++m_opened[dialog.GetTemplateId()];
  }

  void DriveMainWindow(DialogDriver& d, CDialog& window) {
    const CString caption = d.Caption();
    const int boxes[] = {IDC_EDIT_K, IDC_EDIT_X, IDC_EDIT_Y};
    while (!Done()) {
      Act(d, window, caption, [&] {
        // Out of 100: 4 standard test, 36 key distribution, 40 hybrid encryption, 4 About, 10
        // typing and 6 Tab. Nothing here closes the main window, so the loop runs until Done.
        const int choice = Pick(100);
        if (choice < 4) {
          d.ChooseMenuItem(ID_STANDARD_TEST);
        } else if (choice < 40) {
          d.ChooseMenuItem(ID_KEY_DISTRIBUTION);
        } else if (choice < 80) {
          d.ChooseMenuItem(ID_HYBRID_ENCRYPTION);
        } else if (choice < 84) {
          d.OpenSystemMenuByKey();
          d.ChooseSystemMenuItem(IDM_ABOUTBOX);
        } else if (choice < 94) {
          EnterText(d, boxes[Pick(3)]);
        } else {
          d.PressTab();
        }
        return true;
      });
    }
  }

  unsigned long long m_seed = 0;
  int m_target = 0;
  int m_actions = 0;
  std::mt19937_64 m_random;
  std::string m_root;
  std::string m_victim;
  std::optional<FileState> m_victimState;
  // State of each key file as last left by Sabotage or accepted by CheckDrive; nullopt where there
  // was none.
  std::map<std::string, std::optional<FileState>> m_left;
  std::map<UINT, int> m_opened;
};

TEST_F(RandomUse, ProgramHoldsUnderRandomActionsAndSabotage) {
  // Adds the seed to every failure message within this scope, so that a failed run can be
  // repeated.
  SCOPED_TRACE("VELANTRIX_RANDOM_SEED=" + std::to_string(m_seed));
  CVelantrixDlg window;
  TestHooks::RunModal(
      window, [&](DialogDriver& d) { DriveMainWindow(d, window); },
      [&](DialogDriver& d, CDialog& dialog) { DriveOpened(d, dialog); });
  // At least, not exactly, because an About box can add one action past the target. Fewer would
  // mean that the driving stopped early.
  EXPECT_GE(m_actions, m_target);
  std::printf(
      "random use: %d actions, %zu message boxes answered, dialogs opened: %d key distribution, %d hybrid, "
      "%d about\n",
      m_actions, TestHooks::RecordedMessageBoxes().size(), m_opened[IDD_KEY_TRANSPORT], m_opened[IDD_HYBRID],
      m_opened[IDD_ABOUTBOX]);
  if (HasFailure()) std::printf("random use: failed with VELANTRIX_RANDOM_SEED=%llu\n", m_seed);
}

}  // namespace
