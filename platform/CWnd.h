#pragma once
// A window: a dialog or one of its controls. Messages reach the class's
// message map through SendMessage; what the map does not handle gets the
// default handling, which Default() also gives to the message being handled.

#include <map>
#include <memory>
#include <vector>

#include "platform/CCmdTarget.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class CDataExchange;
class CMenu;

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

class CWnd : public CCmdTarget {
 public:
  CWnd();
  ~CWnd() override;

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT Default();

  // TRUE: controls to members; FALSE: members to controls. FALSE if an exchange failed.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* pDX);

  void SetWindowText(LPCTSTR text);
  void GetWindowText(CString& text) const;
  CWnd* GetDlgItem(int id);
  int GetDlgItemText(int id, CString& text);

  // A WM_TIMER carrying id arrives every elapse ms until KillTimer; setting an id again restarts it.
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
  BOOL KillTimer(UINT_PTR id);

  // The window's system menu (Move, Minimize, Close); NULL for bRevert or a window without one.
  CMenu* GetSystemMenu(BOOL bRevert);
  HICON SetIcon(HICON icon, BOOL bBigIcon);
  HICON GetIcon(BOOL bBigIcon) const;
  BOOL IsIconic() const;
  BOOL IsWindowVisible() const;
  void GetClientRect(LPRECT rect) const;

  // The window this object stands for; NULL while there is none.
  HWND GetSafeHwnd() const { return m_hWnd; }
  void Attach(HWND hWnd) { m_hWnd = hWnd; }
  void Detach();

 protected:
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg void OnPaint();
  afx_msg HCURSOR OnQueryDragIcon();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnClose();

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  struct CurrentMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
  };

  HWND m_hWnd = nullptr;
  CurrentMessage m_current;
  std::unique_ptr<CMenu> m_sysMenu;
  std::map<int, std::unique_ptr<CWnd>> m_items;  // GetDlgItem wrappers
  std::vector<CWnd*> m_bound;                    // controls bound by DDX_Control
  HICON m_bigIcon = nullptr;
  HICON m_smallIcon = nullptr;

  friend class CDialog;
  friend void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
};
