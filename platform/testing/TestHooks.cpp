/*
 * Passes the tests' settings on to the platform's seams and timer source, which hold the handlers
 * and the clock. RecordMessageBoxes and RunModal are built on the handler setters, so each
 * replaces a handler set before, and RunModal leaves none installed.
 */
#include "platform/testing/TestHooks.h"

#include <QApplication>

#include "platform/CDialog.h"
#include "platform/PlatformStart.h"
#include "platform/Seam.h"
#include "platform/TimerSource.h"

namespace TestHooks {

void StartPlatform(int& argc, char** argv) {
  // Kept to the end of the process: Qt's own globals are gone by the time
  // static objects are destroyed.
  static QApplication* app = nullptr;
  if (app) return;
  // Has to come before the application is created, since Qt chooses its platform plugin then. A
  // platform set from outside is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  app = StartQtApplication(argc > 0 ? argv[0] : nullptr).release();
}

void UseManualTimers(bool manual) { timers::SetManual(manual); }
void AdvanceTimers(UINT milliseconds) { timers::Advance(milliseconds); }
int RunningTimerCount() { return timers::Count(); }

void SetMessageBoxHandler(std::function<int(const MessageBoxCall&)> handler) {
  seam::MessageBoxHandler() = std::move(handler);
}

namespace {
std::vector<MessageBoxCall>& Recorded() {
  static std::vector<MessageBoxCall> calls;
  return calls;
}
}  // namespace

void RecordMessageBoxes() {
  // Starts a new record; a reference obtained earlier from RecordedMessageBoxes now shows the
  // emptied list.
  Recorded().clear();
  SetMessageBoxHandler([](const MessageBoxCall& call) {
    Recorded().push_back(call);
    return IDOK;
  });
}

const std::vector<MessageBoxCall>& RecordedMessageBoxes() { return Recorded(); }

void SetModalHandler(std::function<void(CDialog&)> handler) { seam::ModalHandler() = std::move(handler); }

INT_PTR RunModal(CDialog& dialog, const std::function<void(DialogDriver&)>& body,
                 const std::function<void(DialogDriver&, CDialog&)>& opened) {
  SetModalHandler([&](CDialog& running) {
    DialogDriver driver(running);
    // Compares addresses to tell the dialog under test from one that body opens.
    if (&running == &dialog)
      body(driver);
    else if (opened)
      opened(driver, running);
  });
  const INT_PTR result = dialog.DoModal();
  // The handler refers to this call's parameters, so it must not stay installed after the return.
  SetModalHandler({});
  return result;
}

}  // namespace TestHooks
