#pragma once
// Runs the main window (or any dialog) under the modal handler: the body
// drives the window through its widgets; every dialog it opens is recorded
// and handled by openedBody when given, else closed with Escape.

#include <functional>
#include <vector>

#include "platform/CDialog.h"
#include "platform/TestHooks.h"

struct ModalRecord {
  std::vector<UINT> opened;  // template ids of the dialogs opened from the body
};

inline INT_PTR RunWindow(CDialog& window, const std::function<void(TestHooks::DialogDriver&)>& body,
                         ModalRecord* record = nullptr,
                         const std::function<void(TestHooks::DialogDriver&, CDialog&)>& openedBody = {}) {
  TestHooks::SetModalHandler([&](CDialog& running) {
    TestHooks::DialogDriver driver(running);
    if (&running == &window) {
      body(driver);
      return;
    }
    if (record) record->opened.push_back(running.GetTemplateId());
    if (openedBody)
      openedBody(driver, running);
    else
      driver.PressEscape();
  });
  const INT_PTR result = window.DoModal();
  TestHooks::SetModalHandler({});
  return result;
}
