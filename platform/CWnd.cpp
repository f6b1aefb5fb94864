/*
 * Routes the messages sent to a window and carries out their default actions on the Qt widget
 * behind its handle. SendMessage notes the message, WindowProc looks for a handler, and
 * DefWindowProc takes what no handler claimed. SetWindowText and SetIcon send messages too, so a
 * derived class can step in. Item wrappers and the system menu are made on first use and kept by
 * the window.
 */
#include "platform/CWnd.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWindow>

#include "platform/CDataExchange.h"
#include "platform/CMenu.h"
#include "platform/CPaintDC.h"
#include "platform/CUserException.h"
#include "platform/CWinApp.h"
#include "platform/DialogHost.h"
#include "platform/IconHandle.h"
#include "platform/QtText.h"
#include "platform/StaticControl.h"
#include "platform/TimerSource.h"
#include "platform/WidgetHandle.h"
#include "platform/WidgetText.h"

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

// The timers are registered under this object's address, so they must stop before it ends.
CWnd::~CWnd() { timers::KillAll(this); }

void CWnd::Detach() {
  timers::KillAll(this);
  m_hWnd = nullptr;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // A handler may send further messages. Restoring the outer one afterwards lets a later Default()
  // still act on the message it was called for.
  const CurrentMessage saved = m_current;
  m_current = {message, wParam, lParam};
  const LRESULT result = WindowProc(message, wParam, lParam);
  m_current = saved;
  return result;
}

// Uses the parameters as first sent, so changes a handler made to its own arguments have no effect
// here.
LRESULT CWnd::Default() { return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Commands go through OnCommand so that the application object can be tried too; a handled
  // command returns 0 whatever its handler gave.
  if (message == WM_COMMAND) {
    if (OnCommand(wParam, lParam)) return 0;
    return DefWindowProc(message, wParam, lParam);
  }
  LRESULT result = 0;
  if (DispatchMessage(message, wParam, lParam, &result)) return result;
  return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (DispatchMessage(WM_COMMAND, wParam, lParam, &result)) return TRUE;
  // The application's map is asked only after the window's whole chain has declined.
  if (CWinApp* app = AfxGetApp(); app && app->DispatchMessage(WM_COMMAND, wParam, lParam, &result)) return TRUE;
  return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  QWidget* widget = WidgetOf(m_hWnd);
  switch (message) {
    case WM_SYSCOMMAND:
      if (!widget) return 0;
      // The low four bits are not part of the command: 0xF063 is treated as 0xF060.
      switch (wParam & 0xFFF0) {
        // Sent as a message, so a class that handles WM_CLOSE or overrides its default has its
        // say.
        case SC_CLOSE: SendMessage(WM_CLOSE); break;
        case SC_MINIMIZE: widget->showMinimized(); break;
        case SC_RESTORE: widget->showNormal(); break;
        case SC_MOVE:
          // The window handle is null until Qt has made a native window.
          if (QWindow* window = widget->windowHandle()) window->startSystemMove();
          break;
        default: break;
      }
      return 0;
    case WM_SETTEXT:
      if (widget) widgettext::Set(widget, qttext::ToQString(reinterpret_cast<const char*>(lParam)));
      return TRUE;
    case WM_SETICON: {
      HICON icon = reinterpret_cast<HICON>(lParam);
      HICON& slot = wParam == ICON_BIG ? m_bigIcon : m_smallIcon;
      HICON previous = slot;
      // The icon is remembered even with no widget attached, so GetIcon still returns it.
      slot = icon;
      if (widget) {
        // Rebuilt from both sizes, because setWindowIcon replaces the whole icon and would drop
        // the other one.
        QIcon combined;
        if (m_bigIcon) combined.addPixmap(m_bigIcon->large);
        if (m_smallIcon) combined.addPixmap(m_smallIcon->small);
        widget->setWindowIcon(combined);
      }
      return reinterpret_cast<LRESULT>(previous);
    }
    case WM_ICONERASEBKGND:
      // wParam holds the CDC's own address, as given out by GetSafeHdc, so it can be turned back
      // into the object.
      if (wParam) CDC::FromHandle(reinterpret_cast<HDC>(wParam))->FillBackground();
      return TRUE;
    default: return 0;
  }
}

// The On... handlers from here to OnClose fall back to the default action, so an override that
// calls its base version gets that action as well.
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnPaint() { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnClose() { Default(); }

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  try {
    // Fail throws out of the exchange at the control in question: later ones are not reached, and
    // members already moved keep their new values.
    DoDataExchange(&dx);
  } catch (const CUserException&) {
    return FALSE;
  }
  return TRUE;
}

void CWnd::SetWindowText(LPCTSTR text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")); }

void CWnd::GetWindowText(CString& text) const {
  const QWidget* widget = WidgetOf(m_hWnd);
  text = widget ? qttext::FromQString(widgettext::Get(widget)) : CString();
}

// The window keeps one wrapper for each id and owns it, so callers must not delete the result. It
// is attached afresh on each call, and a second request for the same id returns the same object.
CWnd* CWnd::GetDlgItem(int id) {
  auto* host = qobject_cast<DialogHost*>(WidgetOf(m_hWnd));
  QWidget* control = host ? host->Control(id) : nullptr;
  if (!control) return nullptr;
  auto& item = m_items[id];
  if (!item) item = std::make_unique<CWnd>();
  item->Attach(HandleOf(control));
  return item.get();
}

int CWnd::GetDlgItemText(int id, CString& text) {
  text.Empty();
  if (CWnd* item = GetDlgItem(id)) item->GetWindowText(text);
  return text.GetLength();
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC) {
  if (!m_hWnd) return 0;
  timers::Set(this, id, elapse);
  return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) { return timers::Kill(this, id) ? TRUE : FALSE; }

CMenu* CWnd::GetSystemMenu(BOOL bRevert) {
  auto* host = qobject_cast<DialogHost*>(WidgetOf(m_hWnd));
  if (!host || !(host->Template().style & WS_SYSMENU)) return nullptr;
  // Reverting drops the menu with all added items; the next plain call builds a new one.
  if (bRevert) {
    m_sysMenu.reset();
    return nullptr;
  }
  // Built only once, so items a caller has appended are still there on later calls.
  if (!m_sysMenu) {
    m_sysMenu = std::make_unique<CMenu>();
    AppendMenuItem(*m_sysMenu, SC_MOVE, QString::fromUtf16(u"移动(&M)"));
    AppendMenuItem(*m_sysMenu, SC_MINIMIZE, QString::fromUtf16(u"最小化(&N)"));
    m_sysMenu->AppendMenu(MF_SEPARATOR);
    AppendMenuItem(*m_sysMenu, SC_CLOSE, QString::fromUtf16(u"关闭(&C)"));
    MenuOf(*m_sysMenu)->actions().back()->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // The queued connection delivers the command after the menu's signal has returned, so a
    // command that ends the dialog does not destroy the menu in the middle of its own signal. With
    // host as the context object, the connection ends when the host does.
    QObject::connect(
        MenuOf(*m_sysMenu), &QMenu::triggered, host,
        [this](QAction* action) { SendMessage(WM_SYSCOMMAND, action->data().toUInt(), 0); }, Qt::QueuedConnection);
  }
  return m_sysMenu.get();
}

HICON CWnd::SetIcon(HICON icon, BOOL bBigIcon) {
  return reinterpret_cast<HICON>(
      SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const { return bBigIcon ? m_bigIcon : m_smallIcon; }

BOOL CWnd::IsIconic() const {
  const QWidget* widget = WidgetOf(m_hWnd);
  return widget && widget->isMinimized() ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const {
  const QWidget* widget = WidgetOf(m_hWnd);
  return widget && widget->isVisible() ? TRUE : FALSE;
}

void CWnd::GetClientRect(LPRECT rect) const {
  if (!rect) return;
  *rect = RECT{};
  const QWidget* widget = WidgetOf(m_hWnd);
  if (!widget) return;
  const auto* host = qobject_cast<const DialogHost*>(widget);
  // A dialog is measured by its client area. Left and top stay 0, so an area of 300 by 200 gives
  // right 300 and bottom 200.
  const QWidget* client = host ? host->ClientArea() : widget;
  rect->right = client->width();
  rect->bottom = client->height();
}
