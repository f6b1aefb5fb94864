#pragma once
// A device context: what a window paints with.

#include <memory>

#include "platform/WinTypes.h"

class CWnd;

class CDC {
 public:
  CDC();
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC GetSafeHdc() const { return reinterpret_cast<HDC>(const_cast<CDC*>(this)); }
  static CDC* FromHandle(HDC hdc) { return reinterpret_cast<CDC*>(hdc); }
  BOOL DrawIcon(int x, int y, HICON icon);
  void FillBackground();

 protected:
  // Paints hWnd, the origin top pixels down, until the object ends.
  void BeginPaint(HWND hWnd, int top);

  CWnd* m_wnd = nullptr;

 private:
  struct Painting;
  std::unique_ptr<Painting> m_painting;
};

int GetSystemMetrics(int nIndex);
