#pragma once
// Hooks for tests: a timer source advanced by hand, a message-box handler,
// a handler that runs each modal dialog instead of its modal loop, and a
// driver that works a running dialog through its real widgets.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CString.h"
#include "platform/WinTypes.h"

class CDialog;
class CWnd;

namespace TestHooks {

// Creates the Qt application for tests (offscreen when no platform is set)
// and the platform's fonts and style. Call once, from main.
void StartPlatform(int& argc, char** argv);

// ---- Timers ------------------------------------------------------------
// While manual, SetTimer registers with a clock that only AdvanceTimers moves.
void UseManualTimers(bool manual);
// Moves the manual clock; each timer that falls due fires in time order.
void AdvanceTimers(UINT milliseconds);
bool IsTimerRunning(const CWnd& wnd, UINT_PTR id);
int RunningTimerCount();

// ---- Message boxes -----------------------------------------------------
struct MessageBoxCall {
  CString text;  // code page 936
  UINT type;
  UINT helpId;
};
// The handler answers every AfxMessageBox; an empty function restores the real box.
void SetMessageBoxHandler(std::function<int(const MessageBoxCall&)> handler);
// Installs a handler that answers IDOK and records the calls here.
void RecordMessageBoxes();
const std::vector<MessageBoxCall>& RecordedMessageBoxes();

// ---- Modal dialogs -----------------------------------------------------
// While set, DoModal shows the dialog, runs OnInitDialog, calls the handler
// and returns when it does; a dialog the handler left open ends with IDCANCEL.
// Nested DoModal calls reach the handler too. Empty restores the modal loop.
void SetModalHandler(std::function<void(CDialog&)> handler);

}  // namespace TestHooks

#include "platform/DialogDriver.h"
