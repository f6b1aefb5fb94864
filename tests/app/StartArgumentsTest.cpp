// Run as ctest runs it: app_start_tests -qwindowtitle HELLO -reverse. The
// program takes no command line, so Qt's own options must not reach Qt: the
// main window keeps its caption and its menu bar stays left to right.
// Built without the code page 936 flags: it includes Qt.
#include <QCoreApplication>
#include <QGuiApplication>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "app/VelantrixDlg.h"
#include "platform/testing/TestHooks.h"

namespace {

std::string CommandLine() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (char& c : line)
    if (c == '\0') c = ' ';
  return line;
}

TEST(StartArgumentsTest, QtOptionsOnTheCommandLineDoNotReachQt) {
  ASSERT_NE(CommandLine().find(" -qwindowtitle HELLO -reverse"), std::string::npos)
      << "run with -qwindowtitle HELLO -reverse, as ctest does";
  EXPECT_EQ(QCoreApplication::arguments().size(), 1);
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  CVelantrixDlg dlg;
  TestHooks::RunModal(dlg, [](TestHooks::DialogDriver& d) {
    // The template's caption (code page 936, this file is not): not HELLO.
    EXPECT_EQ(d.Caption().Left(9), "Velantrix");
    EXPECT_EQ(d.Caption().Find("HELLO"), -1);
    d.PressEscape();
  });
}

}  // namespace
