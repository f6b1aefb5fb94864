#pragma once
// Runs a dialog modally with a test body driving it; other dialogs it opens close at once.

#include <functional>

#include "platform/CDialog.h"
#include "platform/TestHooks.h"

inline INT_PTR RunModal(CDialog& dialog, const std::function<void(TestHooks::DialogDriver&)>& body) {
  TestHooks::SetModalHandler([&](CDialog& running) {
    if (&running != &dialog) return;
    TestHooks::DialogDriver driver(running);
    body(driver);
  });
  const INT_PTR result = dialog.DoModal();
  TestHooks::SetModalHandler({});
  return result;
}
