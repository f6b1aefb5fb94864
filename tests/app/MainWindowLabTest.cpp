// The Lab from the main window's system menu: the item before the separator
// and About, the program started on the window's key set, told of each new
// standard test. A script stands in for velantrix-lab and keeps what it reads.

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>

#include <gtest/gtest.h>

#include "app/LabLink.h"
#include "app/VelantrixDlg.h"
#include "app/resource.h"
#include "engine/KeyGeneration.h"
#include "lessons/KeySetLines.h"
#include "platform/testing/TestHooks.h"
#include "tests/support/TempDriveC.h"

using TestHooks::DialogDriver;
using TestHooks::RunModal;

class MainWindowLabTest : public TempDriveC {
 protected:
  void SetUp() override {
    TempDriveC::SetUp();
    m_saved = LabProgram();
    m_heard = Scratch() + "/heard";
    const std::string script = Scratch() + "/lab";
    std::ofstream(script) << "#!/bin/sh\nexec cat > '" << m_heard << "'\n";
    ::chmod(script.c_str(), 0700);
    LabProgram() = script;
  }
  void TearDown() override {
    LabProgram() = m_saved;
    SetStandardTestClock({});
    TempDriveC::TearDown();
  }

  // What the stand-in has read once it holds want, or after two seconds.
  std::string Heard(const std::string& want) const {
    std::string text;
    for (int i = 0; i < 200; ++i) {
      std::ifstream in(m_heard);
      std::stringstream all;
      all << in.rdbuf();
      text = all.str();
      if (text == want) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return text;
  }

  std::string m_saved;
  std::string m_heard;
};

TEST_F(MainWindowLabTest, TheLabItemComesBeforeTheSeparatorAndAbout) {
  CVelantrixDlg dlg;
  RunModal(dlg, [](DialogDriver& d) {
    const auto items = d.SystemMenuItems();
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[items.size() - 3].id, static_cast<UINT>(IDM_LAB));
    EXPECT_EQ(items[items.size() - 3].text, "实验室(&L)...");
    EXPECT_TRUE(items[items.size() - 2].separator);
    EXPECT_EQ(items.back().id, static_cast<UINT>(IDM_ABOUTBOX));
    EXPECT_NE(IDM_LAB & 0xFFF0, IDM_ABOUTBOX);
  });
}

TEST_F(MainWindowLabTest, TheLabStartsOnTheKeySetAndFollowsEachStandardTest) {
  SetStandardTestClock([] { return static_cast<std::time_t>(1767225600); });
  CVelantrixDlg dlg;
  RunModal(dlg, [&](DialogDriver& d) {
    // Before a standard test: no key set.
    d.OpenSystemMenuByKey();
    d.ChooseSystemMenuItem(IDM_LAB);
    std::string want = "open\n\n";
    EXPECT_EQ(Heard(want), want);

    d.ChooseMenuItem(ID_STANDARD_TEST);
    EccKeySet first;
    RunSeededStandardTest(1767225600u, &first);
    want += "follow\n" + KeySetLines(first) + "\n";
    EXPECT_EQ(Heard(want), want);

    SetStandardTestClock([] { return static_cast<std::time_t>(1767225601); });
    d.ChooseMenuItem(ID_STANDARD_TEST);
    EccKeySet second;
    RunSeededStandardTest(1767225601u, &second);
    want += "follow\n" + KeySetLines(second) + "\n";
    EXPECT_EQ(Heard(want), want);

    // Chosen again: the same Lab, brought forward on the current set.
    d.OpenSystemMenuByRightClick(5, d.ClientHeight() - 5);
    d.ChooseSystemMenuItem(IDM_LAB);
    want += "open\n" + KeySetLines(second) + "\n";
    EXPECT_EQ(Heard(want), want);
    EXPECT_TRUE(dlg.IsRunningModal());
  });
}

TEST_F(MainWindowLabTest, WithoutALabProgramTheItemDoesNothing) {
  LabProgram() = Scratch() + "/absent";
  CVelantrixDlg dlg;
  RunModal(dlg, [&](DialogDriver& d) {
    d.OpenSystemMenuByKey();
    d.ChooseSystemMenuItem(IDM_LAB);
    EXPECT_TRUE(dlg.IsRunningModal());
  });
}
