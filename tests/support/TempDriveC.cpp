/*
 * Points VELANTRIX_DRIVE_C at a path inside a new scratch directory before each test, and puts the
 * variable back afterwards. SetUp records whether the variable existed, because TearDown must tell
 * an unset one from an empty one.
 */
#include "tests/support/TempDriveC.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

void TempDriveC::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velantrix-test-XXXXXX").string();
  // mkdtemp replaces the X's in the string itself, so pattern holds the real path afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  m_scratch = pattern;
  m_root = m_scratch + "/" + m_folder;
  if (const char* saved = std::getenv("VELANTRIX_DRIVE_C")) {
    m_hadRoot = true;
    // Copied into a string, because the setenv below may invalidate the pointer from getenv.
    m_savedRoot = saved;
  }
  setenv("VELANTRIX_DRIVE_C", m_root.c_str(), 1);
}

void TempDriveC::TearDown() {
  if (m_hadRoot) {
    setenv("VELANTRIX_DRIVE_C", m_savedRoot.c_str(), 1);
  } else {
    unsetenv("VELANTRIX_DRIVE_C");
  }
  std::error_code ignored;
  // The error_code overload reports failure without throwing out of the teardown.
  std::filesystem::remove_all(m_scratch, ignored);
}

void TempDriveC::CreateRoot() const { ASSERT_TRUE(std::filesystem::create_directory(m_root)); }

void TempDriveC::WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<unsigned char> TempDriveC::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TempDriveC::Exists(const std::string& path) { return std::filesystem::exists(path); }

unsigned TempDriveC::Mode(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return 0;
  // Drops the file type and keeps the permission, setuid, setgid and sticky bits.
  return info.st_mode & 07777u;
}
