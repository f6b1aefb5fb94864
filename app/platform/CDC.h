/*
 * Pairs a painter with its window; the base class leaves both null, and a derived class such as
 * CPaintDC sets them.
 */
#pragma once
// A device context: what a window paints with.

#include "platform/WinTypes.h"

class CWnd;
class QPainter;

class CDC {
public:
  CDC() = default;
  virtual ~CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // The handle is the object's own address, which FromHandle casts back, so it is valid only while
  // the object lives.
  HDC GetSafeHdc() const { return reinterpret_cast<HDC>(const_cast<CDC*>(this)); }
  static CDC* FromHandle(HDC hdc) { return reinterpret_cast<CDC*>(hdc); }
  BOOL DrawIcon(int x, int y, HICON icon);
  void FillBackground();

protected:
  QPainter* m_painter = nullptr;
  CWnd* m_wnd = nullptr;
};

int GetSystemMetrics(int nIndex);
