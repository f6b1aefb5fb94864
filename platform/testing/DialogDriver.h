#pragma once
// Works a running dialog through its real widgets, for tests.

#include <string>
#include <string_view>
#include <vector>

#include "platform/CString.h"
#include "platform/WinTypes.h"

class CDialog;

namespace TestHooks {

struct ControlInfo {
  int id;
  std::string className;    // "Static", "Edit", "Button", "Icon"
  int x, y, width, height;  // pixels, client coordinates
  CString text;             // code page 936
  bool centred, wordWrap, border, tabStop, defaultButton, autoHScroll;
  int maxBytes;  // edit box byte limit, -1 for none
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
  // Alt pressed and released alone: the menu bar takes the keyboard.
  void PressAlt();
  void PressF10();
  void CloseBox();  // the caption's close box

  // The system menu: opened by Alt+Space, the context-menu key, Shift+F10
  // or a right click on the background.
  void OpenSystemMenuByKey();
  // As the window system delivers the key: a context-menu request to the
  // focused control, then the key press.
  void PressContextMenuKey();
  void PressShiftF10();
  void OpenSystemMenuByRightClick(int x, int y);
  bool IsSystemMenuOpen() const;
  std::vector<MenuItemInfo> SystemMenuItems() const;
  void ChooseSystemMenuItem(UINT id);

  CString Text(int id) const;  // code page 936
  std::u8string TextUtf8(int id) const;
  CString Caption() const;
  int FocusedId() const;  // IDC_STATIC when no control has the focus
  ControlInfo Control(int id) const;
  std::vector<ControlInfo> Controls() const;  // template order
  std::vector<int> TabOrder() const;          // ids of the tab stops, following focus
  int ClientWidth() const;
  int ClientHeight() const;
  int MenuBarHeight() const;
  int BaseUnitX() const;  // average character width of the dialog font
  int BaseUnitY() const;  // character height of the dialog font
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
