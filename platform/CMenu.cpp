/*
 * Keeps the menu as a QMenu behind the handle and reads command ids back from the data of its
 * actions.
 */
#include "platform/CMenu.h"

#include "platform/QtText.h"
#include "platform/WidgetHandle.h"

// The QMenu has no parent, so the destructor has to delete it.
CMenu::CMenu() : m_hMenu(reinterpret_cast<HMENU>(new QMenu)) {}

CMenu::~CMenu() { delete MenuOf(*this); }

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  QMenu* menu = MenuOf(*this);
  if (nFlags & MF_SEPARATOR) {
    menu->addSeparator();
    return TRUE;
  }
  AppendMenuItem(*this, static_cast<UINT>(nIDNewItem), qttext::ToQString(lpszNewItem ? lpszNewItem : ""));
  // The item just appended is the last action.
  if (nFlags & MF_GRAYED) menu->actions().back()->setEnabled(false);
  return TRUE;
}

int CMenu::GetMenuItemCount() const { return static_cast<int>(MenuOf(*this)->actions().size()); }

UINT CMenu::GetMenuItemID(int pos) const {
  const QList<QAction*> actions = MenuOf(*this)->actions();
  // An invalid position gives all bits set, which differs from a separator's 0.
  if (pos < 0 || pos >= actions.size()) return static_cast<UINT>(-1);
  return actions[pos]->isSeparator() ? 0 : actions[pos]->data().toUInt();
}

int CMenu::GetMenuString(UINT nIDItem, CString& text, UINT nFlags) const {
  text.Empty();
  const QList<QAction*> actions = MenuOf(*this)->actions();
  for (qsizetype i = 0; i < actions.size(); ++i) {
    // By command, separators are passed over, so id 0 cannot match one; by position a separator
    // can be hit and gives empty text and length 0.
    const bool hit = (nFlags & MF_BYPOSITION) ? i == static_cast<qsizetype>(nIDItem)
                                              : !actions[i]->isSeparator() && actions[i]->data().toUInt() == nIDItem;
    if (!hit) continue;
    if (!actions[i]->isSeparator()) text = qttext::FromQString(actions[i]->text());
    return text.GetLength();
  }
  return 0;
}
