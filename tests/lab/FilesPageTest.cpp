// The Files page against velantrix-cli trace decrypt-file --json: the record
// files of drive C: and any other file, group by group; drive C: in its turn.

#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "base/DriveC.h"
#include "base/DriveCLock.h"
#include "lab/CopyTable.h"
#include "lab/FilesPage.h"
#include "lessons/KeySetLines.h"
#include "teaching/Values.h"
#include "tests/lab/CliJson.h"
#include "tests/support/FixedKeySet.h"
#include "tests/support/TempDriveC.h"

namespace {

// Gives each test a temporary drive C: and a key file with the fixed key set. The CLI encrypts and
// traces with that file while the page gets the same keys through SetKeySet, so their results can
// be compared. Files put directly in Scratch() count as lying outside the drive.
class FilesPageTest : public TempDriveC {
 protected:
  void SetUp() override {
    TempDriveC::SetUp();
    CreateRoot();
    keysPath = Scratch() + "/keys.txt";
    // The stream is a temporary, closed at the end of the statement, so the whole file is on disk
    // before the CLI opens it.
    std::ofstream(keysPath) << KeySetLines(FixedKeySet());
  }

  // in's bytes encrypted by the CLI into path.
  void Encrypt(const std::string& bytes, const std::string& path, const std::string& seed) {
    // Each call overwrites the same plaintext file, which is free again once the CLI has run.
    const std::string in = Scratch() + "/plain.bin";
    std::ofstream(in, std::ios::binary) << bytes;
    Cli({"encrypt-file", keysPath, in, path, "--seed", seed});
  }

  void ExpectSameAsTrace(const FilesPage& page, const std::string& path) {
    const QJsonObject trace = CliJson({"trace", "decrypt-file", keysPath, path, "--json"});
    const QJsonArray groups = trace["groups"].toArray();
    const CopyTable* rows = page.Groups();
    ASSERT_EQ(rows->rowCount(), groups.size());
    for (int i = 0; i < groups.size(); ++i) {
      const QJsonObject g = groups[i].toObject();
      EXPECT_EQ(rows->Cell(i, 0).toInt(), g["index"].toInt());
      EXPECT_EQ(rows->Cell(i, 1), PointOf(g["c1"]));
      EXPECT_EQ(rows->Cell(i, 2), PointOf(g["c2"]));
      // Only the start of the cell is compared, since the page may write more after the point.
      EXPECT_TRUE(rows->Cell(i, 3).startsWith(PointOf(g["t"])));
      EXPECT_EQ(rows->Cell(i, 5), g["m1"].toString());
      EXPECT_EQ(rows->Cell(i, 6), g["m2"].toString());
      EXPECT_EQ(rows->Cell(i, 7), g["bytes"].toString());
    }
    EXPECT_EQ(QString::fromStdString(Hex(page.Working().output)), trace["output"].toString());
  }

  std::string keysPath;
};

}  // namespace

TEST_F(FilesPageTest, TheRecordFilesOfDriveCAreReadGroupByGroup) {
  Encrypt("abcdefgh", PathOf("jiamides.dat"), "3");
  Encrypt("12345678", PathOf("jiami1des.dat"), "4");
  FilesPage page;
  page.SetKeySet(FixedKeySet());
  auto* files = page.findChild<QComboBox*>();
  ASSERT_NE(files, nullptr);
  ASSERT_EQ(files->count(), 2);
  QPushButton* read = nullptr;
  // The button is found by the start of its label, so the test goes through the click a user would
  // make instead of calling Read.
  for (QPushButton* button : page.findChildren<QPushButton*>())
    if (button->text().startsWith("读取")) read = button;
  ASSERT_NE(read, nullptr);
  for (int i = 0; i < 2; ++i) {
    files->setCurrentIndex(i);
    read->click();
    // Ties the order of the box to the files: entry 0 is jiamides.dat and entry 1 is
    // jiami1des.dat.
    ExpectSameAsTrace(page, PathOf(i == 0 ? "jiamides.dat" : "jiami1des.dat"));
  }
  // The loop ended on the second file, so its plaintext is the one still shown.
  EXPECT_EQ(page.Groups()->Cell(0, 8), "12345678");
}

TEST_F(FilesPageTest, AnyFileIsReadAndDamageIsSaid) {
  const std::string path = Scratch() + "/long.enc";
  // 107 bytes, enough to need more than one group, which the row count below confirms.
  Encrypt(std::string(100, 'x') + "the end", path, "9");
  FilesPage page;
  page.SetKeySet(FixedKeySet());
  ASSERT_TRUE(page.Read(QString::fromStdString(path)));
  ExpectSameAsTrace(page, path);
  EXPECT_GT(page.Groups()->rowCount(), 1);
  EXPECT_FALSE(page.Read(QString::fromStdString(Scratch() + "/missing")));
  FilesPage without;
  // The very file that was just read is refused by a page that was given no key set.
  EXPECT_FALSE(without.Read(QString::fromStdString(path)));
}

// Drive C: is read in turn with the dialogs: while another program holds the
// drive, the page says so and reads nothing; a file elsewhere needs no turn.
TEST_F(FilesPageTest, DriveCIsReadHoldingItsLockAndABusyDriveIsSaid) {
  Encrypt("abcdefgh", PathOf("jiamides.dat"), "3");
  const std::string elsewhere = Scratch() + "/other.enc";
  Encrypt("12345678", elsewhere, "4");
  FilesPage page;
  page.SetKeySet(FixedKeySet());
  // A short wait, so that the refused read below gives up soon.
  page.SetDriveWait(50);
  {
    // Stands in for the other program from within the same process, so the lock has to keep out a
    // second holder there too. If it were not held, the refusal below would prove nothing.
    const DriveCLock other(0);
    ASSERT_TRUE(other.Held());
    EXPECT_FALSE(page.Read(QString::fromStdString(PathOf("jiamides.dat"))));
    EXPECT_EQ(page.Groups()->rowCount(), 0);
    const QLabel* state = nullptr;
    for (const QLabel* label : page.findChildren<QLabel*>())
      if (label->text().contains("正被另一个程序使用")) state = label;
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->text().contains(QString::fromStdString(DriveCRoot())));
    // The lock is still held here, which shows that a path outside the drive is read without
    // waiting for it.
    ASSERT_TRUE(page.Read(QString::fromStdString(elsewhere)));
    ExpectSameAsTrace(page, elsewhere);
  }
  // The turn comes once the other program lets go, and the page lets go after reading.
  ASSERT_TRUE(page.Read(QString::fromStdString(PathOf("jiamides.dat"))));
  ExpectSameAsTrace(page, PathOf("jiamides.dat"));
  // A wait of 0 succeeds only if the lock is already free. The page is still alive at this point,
  // so it must have let go after reading and not on destruction.
  const DriveCLock after(0);
  EXPECT_TRUE(after.Held());
}
