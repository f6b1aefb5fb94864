/*
 * Gives tests their entry points: timer calls go on to the timers functions, and handlers are
 * stored in the hooks slots. Recording message boxes is itself a handler, so it and a test's own
 * handler replace each other.
 */
#include "platform/TestHooks.h"

#include <QApplication>

#include "platform/HookState.h"
#include "platform/PlatformStart.h"
#include "platform/TimerSource.h"

namespace TestHooks {

void StartPlatform(int& argc, char** argv) {
  // Kept to the end of the process: Qt's own globals are gone by the time
  // static objects are destroyed.
  static QApplication* app = nullptr;
  // Later calls do nothing, as a process can have only one QApplication.
  if (app) return;
  // Must precede the application's construction, when Qt picks its platform; a value already set
  // is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  app = StartQtApplication(argc, argv).release();
}

void UseManualTimers(bool manual) { timers::SetManual(manual); }
void AdvanceTimers(UINT milliseconds) { timers::Advance(milliseconds); }
bool IsTimerRunning(const CWnd& wnd, UINT_PTR id) { return timers::IsRunning(&wnd, id); }
int RunningTimerCount() { return timers::Count(); }

void SetMessageBoxHandler(std::function<int(const MessageBoxCall&)> handler) {
  hooks::MessageBoxHandler() = std::move(handler);
}

namespace {
std::vector<MessageBoxCall>& Recorded() {
  static std::vector<MessageBoxCall> calls;
  return calls;
}
}  // namespace

void RecordMessageBoxes() {
  // Each start of recording begins with an empty list.
  Recorded().clear();
  SetMessageBoxHandler([](const MessageBoxCall& call) {
    Recorded().push_back(call);
    return IDOK;
  });
}

// Refers to the live list, so later calls appear in it and a new RecordMessageBoxes empties it.
const std::vector<MessageBoxCall>& RecordedMessageBoxes() { return Recorded(); }

void SetModalHandler(std::function<void(CDialog&)> handler) { hooks::ModalHandler() = std::move(handler); }

}  // namespace TestHooks
