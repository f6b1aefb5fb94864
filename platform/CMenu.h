#pragma once
// A menu; here the system menu of a dialog.

#include "platform/CString.h"
#include "platform/WinTypes.h"

class CMenu {
 public:
  CMenu();
  ~CMenu();
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  // MF_SEPARATOR, or MF_STRING with a command id and its text.
  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
  int GetMenuItemCount() const;
  // The command id of the item at pos; 0 for a separator.
  UINT GetMenuItemID(int pos) const;
  // nFlags MF_BYPOSITION or MF_BYCOMMAND; returns the length of the text.
  int GetMenuString(UINT nIDItem, CString& text, UINT nFlags) const;

  // The menu this object owns.
  HMENU GetSafeHmenu() const { return m_hMenu; }

 private:
  HMENU m_hMenu;
};
