#pragma once
// Hooks for tests: a timer source advanced by hand, a message-box handler,
// a handler that runs each modal dialog instead of its modal loop, and a
// driver that works a running dialog through its real widgets.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CString.h"
#include "platform/WinTypes.h"

class CDialog;
class CWnd;

namespace TestHooks {

// Creates the Qt application for tests (offscreen when no platform is set)
// and the platform's fonts and style. Call once, from main.
void StartPlatform(int& argc, char** argv);

// ---- Timers ------------------------------------------------------------
// While manual, SetTimer registers with a clock that only AdvanceTimers moves.
void UseManualTimers(bool manual);
// Moves the manual clock; each timer that falls due fires in time order.
void AdvanceTimers(UINT milliseconds);
bool IsTimerRunning(const CWnd& wnd, UINT_PTR id);
int RunningTimerCount();

// ---- Message boxes -----------------------------------------------------
struct MessageBoxCall {
  CString text;  // code page 936
  UINT type;
  UINT helpId;
};
// The handler answers every AfxMessageBox; an empty function restores the real box.
void SetMessageBoxHandler(std::function<int(const MessageBoxCall&)> handler);
// Installs a handler that answers IDOK and records the calls here.
void RecordMessageBoxes();
const std::vector<MessageBoxCall>& RecordedMessageBoxes();

// ---- Modal dialogs -----------------------------------------------------
// While set, DoModal shows the dialog, runs OnInitDialog, calls the handler
// and returns when it does; a dialog the handler left open ends with IDCANCEL.
// Nested DoModal calls reach the handler too. Empty restores the modal loop.
void SetModalHandler(std::function<void(CDialog&)> handler);

// ---- Driving a dialog --------------------------------------------------
struct ControlInfo {
  int id;
  std::string className;  // "Static", "Edit", "Button", "Icon"
  int x, y, width, height;  // pixels, client coordinates
  CString text;             // code page 936
  bool centred, wordWrap, border, tabStop, defaultButton, autoHScroll;
  int maxBytes;             // edit box byte limit, -1 for none
};

struct MenuItemInfo {
  UINT id;  // 0 for a separator
  CString text;
  bool separator;
};

class DialogDriver {
public:
  explicit DialogDriver(CDialog& dialog);

  // A click at the end of the box's text, then key presses, one character at a time.
  void Type(int id, std::u8string_view utf8);
  void TypeText(int id, const CString& text);
  // A click at the end of the box's text, then Ctrl+V of the text from the clipboard.
  void Paste(int id, std::u8string_view utf8);
  void Clear(int id);
  // A mouse click on a button.
  void Click(int id);
  // A command of the dialog's menu bar, chosen as the user chooses it.
  void ChooseMenuItem(UINT id);
  std::vector<MenuItemInfo> MenuBarItems() const;
  void PressEnter();
  void PressEscape();
  void PressTab();
  void CloseBox();  // the caption's close box

  // The system menu: opened by Alt+Space or a right click on the background.
  void OpenSystemMenuByKey();
  void OpenSystemMenuByRightClick(int x, int y);
  bool IsSystemMenuOpen() const;
  std::vector<MenuItemInfo> SystemMenuItems() const;
  void ChooseSystemMenuItem(UINT id);

  CString Text(int id) const;   // code page 936
  std::u8string TextUtf8(int id) const;
  CString Caption() const;
  int FocusedId() const;        // IDC_STATIC when no control has the focus
  ControlInfo Control(int id) const;
  std::vector<ControlInfo> Controls() const;  // template order
  std::vector<int> TabOrder() const;          // ids of the tab stops, following focus
  int ClientWidth() const;
  int ClientHeight() const;
  int MenuBarHeight() const;
  int BaseUnitX() const;   // average character width of the dialog font
  int BaseUnitY() const;   // character height of the dialog font
  std::string FontFamily() const;
  // Whether the dialog font has a glyph for every character of the text.
  bool FontHasGlyphs(std::u8string_view utf8) const;
  bool SaveScreenshot(const std::string& path) const;
  // 0xAARRGGBB of the client area's pixel (x, y) in a fresh rendering of the window.
  unsigned PixelAt(int x, int y) const;

private:
  CDialog& m_dialog;
};

}  // namespace TestHooks
