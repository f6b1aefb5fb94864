#pragma once
// Paints a window while it handles WM_PAINT.

#include "platform/CDC.h"

class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;
};
