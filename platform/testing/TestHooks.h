#pragma once
// Hooks for tests: a timer source advanced by hand, a message-box handler,
// a handler that runs each modal dialog instead of its modal loop, and a
// driver that works a running dialog through its real widgets.

#include <functional>
#include <vector>

#include "platform/Seam.h"
#include "platform/WinTypes.h"

class CDialog;
class CWnd;

namespace TestHooks {

// Creates the Qt application for tests (offscreen when no platform is set)
// and the platform's fonts and style. Call once, from main.
// Qt is handed only argv[0], as in the program.
void StartPlatform(int& argc, char** argv);

// ---- Timers ------------------------------------------------------------
// While manual, SetTimer registers with a clock that only AdvanceTimers moves.
void UseManualTimers(bool manual);
// Moves the manual clock; each timer that falls due fires in time order.
void AdvanceTimers(UINT milliseconds);
int RunningTimerCount();

// ---- Message boxes -----------------------------------------------------
using MessageBoxCall = seam::MessageBoxCall;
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

class DialogDriver;

// dialog.DoModal() with body driving the dialog; returns its result. A dialog
// that body opens goes to opened when given, else it ends at once (IDCANCEL).
INT_PTR RunModal(CDialog& dialog, const std::function<void(DialogDriver&)>& body,
                 const std::function<void(DialogDriver&, CDialog&)>& opened = {});

}  // namespace TestHooks

#include "platform/testing/DialogDriver.h"
