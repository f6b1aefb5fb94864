#pragma once
// Where a test can take over from the platform: the modal run of a dialog
// and the message box. Both are empty in the program.

#include <functional>

#include "platform/CString.h"
#include "platform/WinTypes.h"

class CDialog;

namespace seam {

struct MessageBoxCall {
  CString text;  // code page 936
  UINT type;
  UINT helpId;
};

// Answers AfxMessageBox in place of the real box.
std::function<int(const MessageBoxCall&)>& MessageBoxHandler();
// Runs a shown dialog in place of its modal loop; DoModal returns when it does.
std::function<void(CDialog&)>& ModalHandler();

}  // namespace seam
