#pragma once
// The running program as assistive technology reads it, through Qt's
// accessibility interfaces: what AT-SPI hands a screen reader.

#include <functional>
#include <string>
#include <vector>

#include "platform/CString.h"

class CDialog;

namespace TestHooks {

struct AccessibleNode {
  int depth;                         // 0 for the window itself
  std::string role;                  // "StaticText", "EditableText", "PushButton", ...
  CString name;                      // texts in code page 936
  CString description;
  CString value;                     // an edit box's text
  std::vector<CString> labelledBy;   // names of the labels that name it
  std::vector<CString> labelFor;     // names of what it labels
  std::vector<std::string> actions;  // "Press", "SetFocus", ...
  std::vector<std::string> keys;     // the key bindings of its actions ("Alt+F4")
  bool focused;                      // a menu's current item, or the focus
};


// The dialog's window and all below it, depth first.
std::vector<AccessibleNode> AccessibleTreeOf(const CDialog& dialog);
// The node of one control of the dialog.
AccessibleNode AccessibleControl(const CDialog& dialog, int id);
// The application root's children: its windows and open pop-ups, each with
// what lies below it.
std::vector<AccessibleNode> AccessibleApplication();
// Performs the named action on the first node below the root whose name is
// given (as a screen reader's user does); false when there is none.
bool DoAccessibleAction(const CString& name, const std::string& action);

// Shows a real message box (no handler) through show, reads the application
// while it is open, then presses its OK button through accessibility.
std::vector<AccessibleNode> ReadMessageBox(const std::function<void()>& show);

}  // namespace TestHooks
