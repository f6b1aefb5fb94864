#pragma once
// A fresh temporary directory as the root of drive C: for one test, with the
// environment restored and the directory removed afterwards. The root itself
// is left for the code under test to create, unless a test calls CreateRoot.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

class TempDriveC : public ::testing::Test {
 protected:
  explicit TempDriveC(std::string folder = "drive_c") : m_folder(std::move(folder)) {}
  void SetUp() override;
  void TearDown() override;

  // The drive root (not created until the engine first uses it).
  const std::string& Root() const { return m_root; }
  std::string PathOf(const std::string& name) const { return m_root + "/" + name; }
  const std::string& Scratch() const { return m_scratch; }
  void CreateRoot() const;

  static void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes);
  static std::vector<unsigned char> ReadFile(const std::string& path);
  static bool Exists(const std::string& path);
  static unsigned Mode(const std::string& path);

 private:
  std::string m_folder;
  std::string m_scratch;
  std::string m_root;
  std::string m_savedRoot;
  bool m_hadRoot = false;
};
