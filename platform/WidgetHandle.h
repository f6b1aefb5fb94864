#pragma once
// For the platform only: the Qt objects behind the handles of CWnd and CMenu.

#include <QMenu>
#include <QWidget>

#include "platform/CMenu.h"
#include "platform/CWnd.h"

inline QWidget* WidgetOf(HWND hWnd) { return reinterpret_cast<QWidget*>(hWnd); }
inline HWND HandleOf(QWidget* widget) { return reinterpret_cast<HWND>(widget); }
inline QWidget* WidgetOf(const CWnd& wnd) { return WidgetOf(wnd.GetSafeHwnd()); }

inline QMenu* MenuOf(const CMenu& menu) { return reinterpret_cast<QMenu*>(menu.GetSafeHmenu()); }

// An item with a text that needs no code page 936 (the platform's own).
inline void AppendMenuItem(CMenu& menu, UINT id, const QString& text) {
  QAction* action = MenuOf(menu)->addAction(text);
  action->setData(id);
}
