/*
 * Keeps a menu as a QMenu whose actions carry their command ids as data, which the lookups read
 * back. Positions count separators too.
 */
#include "platform/CMenu.h"

#include <QMenu>

#include "platform/QtText.h"

CMenu::CMenu() : m_menu(std::make_unique<QMenu>()) {}

CMenu::~CMenu() = default;

void CMenu::AppendItem(UINT id, const QString& text) {
  QAction* action = m_menu->addAction(text);
  action->setData(id);
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
  // The separator flag wins over the rest: id, text and MF_GRAYED are ignored.
  if (nFlags & MF_SEPARATOR) {
    m_menu->addSeparator();
    return TRUE;
  }
  AppendItem(static_cast<UINT>(nIDNewItem), qttext::ToQString(lpszNewItem ? lpszNewItem : ""));
  // The item just appended is the last action, so back() is the one to disable.
  if (nFlags & MF_GRAYED) m_menu->actions().back()->setEnabled(false);
  return TRUE;
}

int CMenu::GetMenuItemCount() const { return static_cast<int>(m_menu->actions().size()); }

UINT CMenu::GetMenuItemID(int pos) const {
  const QList<QAction*> actions = m_menu->actions();
  // A position out of range gives the largest UINT, which keeps it apart from a separator's 0.
  if (pos < 0 || pos >= actions.size()) return static_cast<UINT>(-1);
  return actions[pos]->isSeparator() ? 0 : actions[pos]->data().toUInt();
}

int CMenu::GetMenuString(UINT nIDItem, CString& text, UINT nFlags) const {
  text.Empty();
  const QList<QAction*> actions = m_menu->actions();
  for (qsizetype i = 0; i < actions.size(); ++i) {
    // By id, separators are passed over and the first match wins; by position, a separator is a
    // hit with empty text and length 0.
    const bool hit = (nFlags & MF_BYPOSITION) ? i == static_cast<qsizetype>(nIDItem)
                                              : !actions[i]->isSeparator() && actions[i]->data().toUInt() == nIDItem;
    if (!hit) continue;
    if (!actions[i]->isSeparator()) text = qttext::FromQString(actions[i]->text());
    return text.GetLength();
  }
  return 0;
}
