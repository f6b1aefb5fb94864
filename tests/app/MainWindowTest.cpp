/*
 * Runs the main window modally and drives it as a user would, from layout and standard test
 * through system menu, About box and closing to the icon, start-up and minimised painting.
 * RunModal hands the window to a body, and Noting handles the dialogs opened from it and records
 * their template ids, so a test can tell which ones opened. The standard test makes its keys from
 * a clock that the tests fix, which makes the results repeatable. Clock, string resources and
 * modal handler lie outside the window object, so what a test changes there is put back
 * afterwards.
 */
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/IconOrigin.h"
#include "app/VelantrixDlg.h"
#include "app/resource.h"
#include "engine/KeyGeneration.h"
#include "platform/Resources.h"
#include "platform/testing/TestHooks.h"
#include "tests/support/ControlLayout.h"
#include "tests/support/TempDriveC.h"

namespace {

using TestHooks::DialogDriver;
using TestHooks::RunModal;

// For RunModal: notes the template of each dialog the window opens, then
// hands the dialog to then, or closes it with Escape.
std::function<void(DialogDriver&, CDialog&)> Noting(std::vector<UINT>& opened,
                                                    std::function<void(DialogDriver&, CDialog&)> then = {}) {
  // opened is held by reference and must outlive the run, while then is copied. The id is noted
  // before the dialog is driven, so the list is already right while the dialog is open.
  return [&opened, then](DialogDriver& driver, CDialog& dialog) {
    opened.push_back(dialog.GetTemplateId());
    if (then)
      then(driver, dialog);
    else
      driver.PressEscape();
  };
}

class MainWindowTest : public TempDriveC {
 protected:
  void TearDown() override {
    // An empty function takes back the clock a test has set, which would otherwise stay for later
    // tests.
    SetStandardTestClock({});
    TempDriveC::TearDown();
  }

  // Accepts a text with an even, nonzero number of digits 0 to 9: 0123 passes, 123 and the empty
  // text fail. A number of 49 digits therefore has to be shown with one more.
  static bool EvenDigits(const CString& text) {
    if (text.IsEmpty() || text.GetLength() % 2 != 0) return false;
    for (int i = 0; i < text.GetLength(); ++i)
      if (text[i] < '0' || text[i] > '9') return false;
    return true;
  }
};

TEST_F(MainWindowTest, LayoutTextsStylesAndTabOrder) {
  CVelantrixDlg dlg;
  RunModal(dlg, [](DialogDriver& d) {
    EXPECT_GT(d.MenuBarHeight(), 0);
    // CString counts bytes: nine Latin letters, four Chinese characters of two bytes each and the
    // hyphen make 18. The next check wants something after that prefix.
    EXPECT_EQ(d.Caption().Left(18), "Velantrix加密解密-");
    EXPECT_GT(d.Caption().GetLength(), 18);

    struct Expected {
      int id;
      const char* className;
      const char* text;
    };
    const Expected expected[] = {
        {IDC_LABEL_K, "Static", "私约K:"},
        {IDC_LABEL_X, "Static", "公约X坐标:"},
        {IDC_LABEL_Y, "Static", "公约Y坐标:"},
        {IDC_EDIT_K, "Edit", ""},
        {IDC_EDIT_X, "Edit", ""},
        {IDC_EDIT_Y, "Edit", ""},
    };
    const auto controls = d.Controls();
    ASSERT_EQ(controls.size(), std::size(expected));
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const Expected& e = expected[i];
      const auto& c = controls[i];
      SCOPED_TRACE(e.id);
      EXPECT_EQ(c.id, e.id);
      EXPECT_EQ(c.className, e.className);
      EXPECT_EQ(c.text, e.text);
      if (c.className == "Static") {
        EXPECT_TRUE(c.centred);
        EXPECT_FALSE(c.tabStop);
      } else {
        EXPECT_TRUE(c.border && c.tabStop && c.autoHScroll);
        EXPECT_EQ(c.maxBytes, -1);
      }
    }

    // Three rows, K above X above Y: a label left of its box, labels in one
    // column and boxes in another, each text on one line and whole.
    EXPECT_TRUE(InsideAndApart(controls, d.ClientWidth(), d.ClientHeight()));
    const ClientShot shot(d);
    const std::pair<int, int> rows[] = {
        {IDC_LABEL_K, IDC_EDIT_K}, {IDC_LABEL_X, IDC_EDIT_X}, {IDC_LABEL_Y, IDC_EDIT_Y}};
    const TestHooks::ControlInfo firstLabel = d.Control(IDC_LABEL_K), firstBox = d.Control(IDC_EDIT_K);
    // Starts above the window, so the first row passes at any y from 0; each later box may begin
    // no higher than the bottom edge of the one before.
    int previousBottom = -1;
    for (const auto& [labelId, boxId] : rows) {
      SCOPED_TRACE(boxId);
      const TestHooks::ControlInfo label = d.Control(labelId), box = d.Control(boxId);
      EXPECT_TRUE(OnRowAndLeftOf(label, box));
      EXPECT_TRUE(shot.TextShownWhole(label, d.BaseUnitY()));
      EXPECT_GE(box.y, previousBottom);
      previousBottom = box.y + box.height;
      EXPECT_EQ(label.x, firstLabel.x);
      EXPECT_EQ(box.x, firstBox.x);
      EXPECT_EQ(box.width, firstBox.width);
    }
    // The rows span the window: no wider a margin right of the boxes than left of the labels.
    EXPECT_LE(d.ClientWidth() - (firstBox.x + firstBox.width), firstLabel.x);
    EXPECT_EQ(d.TabOrder(), (std::vector<int>{IDC_EDIT_K, IDC_EDIT_X, IDC_EDIT_Y}));

    const auto menu = d.MenuBarItems();
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[0].id, static_cast<UINT>(ID_STANDARD_TEST));
    EXPECT_EQ(menu[0].text, "标准测试运算");
    EXPECT_EQ(menu[1].id, static_cast<UINT>(ID_KEY_DISTRIBUTION));
    EXPECT_EQ(menu[1].text, "公钥分配示范模拟");
    EXPECT_EQ(menu[2].id, static_cast<UINT>(ID_HYBRID_ENCRYPTION));
    EXPECT_EQ(menu[2].text, "混合加密");
    EXPECT_TRUE(d.FontHasGlyphs(u8"私约公约坐标标准测试运算公钥分配示范模拟混合加密"));
  });
}

TEST_F(MainWindowTest, StandardTestFillsTheThreeBoxesWithEvenDigitTexts) {
  SetStandardTestClock([] { return static_cast<std::time_t>(1767225600); });
  CVelantrixDlg dlg;
  RunModal(dlg, [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(IDC_EDIT_K), "");
    d.ChooseMenuItem(ID_STANDARD_TEST);
    const CString k = d.Text(IDC_EDIT_K), x = d.Text(IDC_EDIT_X), y = d.Text(IDC_EDIT_Y);
    EXPECT_TRUE(EvenDigits(k)) << k.GetString();
    EXPECT_TRUE(EvenDigits(x)) << x.GetString();
    EXPECT_TRUE(EvenDigits(y)) << y.GetString();
    // The bounds lie a little under the full lengths, 49 digits for 160 bits and 61 for 200,
    // because a value can be smaller than its bit length allows.
    EXPECT_GE(k.GetLength(), 46);  // a 160-bit key has 48 or 49 digits
    EXPECT_GE(x.GetLength(), 56);  // coordinates below a 200-bit prime

    // Within the same clock second the test repeats itself exactly.
    d.ChooseMenuItem(ID_STANDARD_TEST);
    EXPECT_EQ(d.Text(IDC_EDIT_K), k);
    EXPECT_EQ(d.Text(IDC_EDIT_X), x);
    EXPECT_EQ(d.Text(IDC_EDIT_Y), y);

    // Another second: all three boxes change together.
    SetStandardTestClock([] { return static_cast<std::time_t>(1767225601); });
    d.ChooseMenuItem(ID_STANDARD_TEST);
    EXPECT_NE(d.Text(IDC_EDIT_K), k);
    EXPECT_NE(d.Text(IDC_EDIT_X), x);
    EXPECT_NE(d.Text(IDC_EDIT_Y), y);
    EXPECT_TRUE(EvenDigits(d.Text(IDC_EDIT_Y)));
    if (const char* dir = std::getenv("VELANTRIX_SHOT_DIR")) d.SaveScreenshot(std::string(dir) + "/main.png");
  });
}

TEST_F(MainWindowTest, SystemMenuEndsWithASeparatorAndTheAboutItem) {
  CVelantrixDlg dlg;
  RunModal(dlg, [&](DialogDriver& d) {
    d.OpenSystemMenuByKey();
    EXPECT_TRUE(d.IsSystemMenuOpen());
    const auto items = d.SystemMenuItems();
    ASSERT_GE(items.size(), 2u);
    EXPECT_TRUE(items[items.size() - 2].separator);
    EXPECT_EQ(items.back().id, static_cast<UINT>(IDM_ABOUTBOX));
    EXPECT_EQ(items.back().text, "关于 Velantrix(&A)...");
    EXPECT_EQ(items.front().id, SC_MOVE);
  });
}

TEST_F(MainWindowTest, WithoutString101TheSystemMenuGetsNoAboutItem) {
  // A missing string and an empty one must give the same menu. The string is changed before the
  // window is built, and the last line of the test restores it for later tests.
  for (const bool absent : {true, false}) {
    if (absent)
      UnregisterString(IDS_ABOUTBOX);
    else
      RegisterString(IDS_ABOUTBOX, "");
    CVelantrixDlg dlg;
    RunModal(dlg, [&](DialogDriver& d) {
      const auto items = d.SystemMenuItems();
      // About and its separator are left out together, so the menu ends with SC_CLOSE. A failed
      // ASSERT leaves only the lambda, so the string is still restored.
      ASSERT_EQ(items.size(), 4u) << (absent ? "absent" : "empty");
      EXPECT_EQ(items.back().id, SC_CLOSE);
      EXPECT_FALSE(items.back().separator);
    });
  }
  RegisterString(IDS_ABOUTBOX, "关于 Velantrix(&A)...");
}

TEST_F(MainWindowTest, CommandValues16To31OpenTheAboutBox) {
  CVelantrixDlg dlg;
  std::vector<UINT> opened;
  RunModal(
      dlg,
      [&](DialogDriver&) {
        // The low four bits of a WM_SYSCOMMAND value do not count: 16 to 31 all give 16 under the
        // mask 0xFFF0.
        for (UINT command = 16; command <= 31; ++command) dlg.SendMessage(WM_SYSCOMMAND, command, 0);
        // 0x30010 & 0xFFF0 is 0x10, which is 16 again; with the 16 commands of the loop this makes
        // 17 boxes.
        dlg.SendMessage(WM_SYSCOMMAND, 0x30010, 0);  // higher bits do not matter
        EXPECT_EQ(opened, std::vector<UINT>(17, IDD_ABOUTBOX));
        opened.clear();
        // 15 masks to 0 and 32 stays 32, the values just outside the range. SC_MINIMIZE comes
        // before SC_RESTORE, so the window is brought back at the end.
        for (UINT command : {15u, 32u, SC_MOVE, SC_MINIMIZE | 0x3u, SC_RESTORE})
          dlg.SendMessage(WM_SYSCOMMAND, command, 0);
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(dlg.IsRunningModal());
      },
      Noting(opened));
}

TEST_F(MainWindowTest, ChoosingAboutOpensTheBoxAndLeavesTheWindowAsItWas) {
  SetStandardTestClock([] { return static_cast<std::time_t>(1767225600); });
  CVelantrixDlg dlg;
  std::vector<UINT> opened;
  CString aboutCaption;
  RunModal(
      dlg,
      [&](DialogDriver& d) {
        d.ChooseMenuItem(ID_STANDARD_TEST);
        const CString k = d.Text(IDC_EDIT_K);
        d.OpenSystemMenuByRightClick(5, d.ClientHeight() - 5);
        d.ChooseSystemMenuItem(IDM_ABOUTBOX);
        EXPECT_EQ(opened, (std::vector<UINT>{IDD_ABOUTBOX}));
        EXPECT_EQ(d.Text(IDC_EDIT_K), k);
        EXPECT_TRUE(dlg.IsRunningModal());
      },
      Noting(opened, [&](DialogDriver& about, CDialog&) {
        aboutCaption = about.Caption();
        about.PressEnter();
      }));
  EXPECT_EQ(aboutCaption, "关于 Velantrix");
}

TEST_F(MainWindowTest, CloseFromTheSystemMenuEndsTheWindowWithoutTheAboutBox) {
  CVelantrixDlg dlg;
  std::vector<UINT> opened;
  const INT_PTR result = RunModal(
      dlg,
      [&](DialogDriver& d) {
        d.OpenSystemMenuByKey();
        d.ChooseSystemMenuItem(SC_CLOSE);
        EXPECT_FALSE(dlg.IsWindowVisible());
      },
      Noting(opened));
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(opened.empty());
}

TEST_F(MainWindowTest, EnterAndEscapeEndTheWindow) {
  for (const bool enter : {true, false}) {
    CVelantrixDlg dlg;
    // The window has no button in its layout, yet Enter ends it with IDOK and Escape with
    // IDCANCEL.
    const INT_PTR result = RunModal(dlg, [&](DialogDriver& d) { enter ? d.PressEnter() : d.PressEscape(); });
    EXPECT_EQ(result, enter ? IDOK : IDCANCEL);
  }
}

TEST_F(MainWindowTest, TheIconIsSetLargeAndSmall) {
  CVelantrixDlg dlg;
  RunModal(dlg, [&](DialogDriver&) {
    // Comparing handles works because loading the same icon id again gives the same handle that
    // the window holds.
    HICON icon = LoadIconResource(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(dlg.GetIcon(TRUE), icon);
    EXPECT_EQ(dlg.GetIcon(FALSE), icon);
    EXPECT_EQ(reinterpret_cast<HICON>(dlg.SendMessage(WM_QUERYDRAGICON)), icon);
  });
}

TEST_F(MainWindowTest, StartUpRunsTheMainWindowModallyAndReturnsFalse) {
  std::vector<UINT> opened;
  // InitInstance builds the window itself, so there is no object to give to RunModal and the
  // handler has to be set by hand.
  TestHooks::SetModalHandler([&](CDialog& running) {
    opened.push_back(running.GetTemplateId());
    EXPECT_EQ(AfxGetApp()->m_pMainWnd, &running);
    TestHooks::DialogDriver(running).PressEscape();
  });
  ASSERT_NE(AfxGetApp(), nullptr);
  // FALSE tells MFC to leave the program instead of starting a message loop, as the window has
  // already been closed by then.
  EXPECT_FALSE(AfxGetApp()->InitInstance());
  // The handler refers to the local opened, so it must be gone before the test returns.
  TestHooks::SetModalHandler({});
  EXPECT_EQ(opened, (std::vector<UINT>{IDD_VELANTRIX_DIALOG}));
}

}  // namespace

namespace {

TEST(MainWindowPaint, MinimisedItDrawsTheIconAtTheCentredOrigin) {
  CVelantrixDlg dlg;
  RunModal(dlg, [&](TestHooks::DialogDriver& d) {
    // The origin comes from the client size read before minimising, so the minimised paint is
    // expected to centre on that same size.
    const CPoint origin = IconOrigin(d.ClientWidth(), d.ClientHeight(), 32, 32);
    const int x = origin.x + 16, y = origin.y + 3;  // the tile's blue, inside the icon
    // The point must not have the icon's colour before minimising, or the match afterwards would
    // prove nothing.
    EXPECT_NE(d.PixelAt(x, y), 0xFF000080u);
    dlg.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(dlg.IsIconic());
    EXPECT_EQ(d.PixelAt(x, y), 0xFF000080u);
    dlg.SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(dlg.IsIconic());
  });
}

}  // namespace
