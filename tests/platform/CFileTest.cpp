/*
 * Exercises CFile on "C:\" names that are mapped to a temporary directory. Files are prepared and
 * inspected through the standard library with PathOf, so an error in CFile's own reading or
 * writing cannot hide itself. Open reports failure by its return value, while Remove throws.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "base/DriveC.h"
#include "platform/CFile.h"
#include "tests/support/TempDriveC.h"

namespace {

class CFileTest : public TempDriveC {
 protected:
  // The base must set up the temporary drive first. The root is then created at once, because
  // std::ofstream makes no directories and several tests write a file before CFile is used.
  void SetUp() override {
    TempDriveC::SetUp();
    CreateRoot();
  }
  // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
  // string.
  std::string Contents(const std::string& name) {
    std::ifstream in(PathOf(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(CFileTest, CreateNoTruncateWriteWritesAtTheStartAndKeepsTheRest) {
  std::ofstream(PathOf("des.dat"), std::ios::binary) << "0123456789";
  CFile file;
  ASSERT_TRUE(file.Open("C:\\des.dat", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
  file.Write("abcdefgh", 8);
  file.Close();
  // The eight new bytes replace "01234567"; the old "89" stays because the file was not truncated.
  EXPECT_EQ(Contents("des.dat"), "abcdefgh89");
}

TEST_F(CFileTest, CreatedFilesAreOwnerOnly) {
  CFile file;
  ASSERT_TRUE(file.Open("C:\\des.dat", 0x3001));
  file.Write("12345678", 8);
  file.Close();
  struct stat st {};
  ASSERT_EQ(stat((PathOf("des.dat")).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(std::string(CFile::RealPath("C:\\des.dat")), DriveCPath("C:\\des.dat"));
}

TEST_F(CFileTest, ReadGivesTheLengthAndBytes) {
  // The explicit length of 4 keeps the zero byte and what follows it; without it the string would
  // end after "a".
  std::ofstream(PathOf("jiamides.dat"), std::ios::binary) << std::string("a\0b\xff", 4);
  CFile file;
  ASSERT_TRUE(file.Open("C:\\jiamides.dat", CFile::modeRead));
  EXPECT_EQ(file.GetLength(), 4u);
  unsigned char buffer[8] = {};
  // The buffer has room for 8 bytes, but Read returns the 4 that were there.
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 4u);
  EXPECT_EQ(buffer[3], 0xFF);
  file.Close();
}

TEST_F(CFileTest, FailuresToOpenReturnZeroAndRaiseNothing) {
  CFile file;
  CFileException error;
  EXPECT_FALSE(file.Open("C:\\absent.dat", CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_FALSE(file.Open("/nonexistent-velantrix-dir/x.dat", 0x3001));
  // After failed opens the object can still be asked for its length, which is 0.
  EXPECT_EQ(file.GetLength(), 0u);
}

TEST_F(CFileTest, RemoveDeletesAndThrowsWhenItCannot) {
  std::ofstream(PathOf("des.dat")) << "x";
  EXPECT_NO_THROW(CFile::Remove("C:\\des.dat"));
  EXPECT_FALSE(std::filesystem::exists(PathOf("des.dat")));
  try {
    CFile::Remove("C:\\des.dat");
    FAIL() << "no exception";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    // The exception carries the real path, not the "C:\" name that was passed in.
    EXPECT_EQ(std::string(e.m_strFileName), PathOf("des.dat"));
  }
}

}  // namespace
