#pragma once
// The Qt application behind the platform, with the platform's style and font,
// and what the program checks before it starts Qt.

#include <memory>

class QApplication;

// Whether the window system Qt is going to use can be reached, decided without
// starting Qt (which aborts the process when its platform plugin cannot start).
// The platform is QT_QPA_PLATFORM's choice (a list separated by ';'), else
// Wayland in a Wayland session and X11. X11 (xcb) needs a display that opens,
// Wayland its compositor's socket; any other platform (offscreen, minimal, vnc,
// eglfs, ...) needs no display server and is taken as chosen.
bool DisplayAvailable();

// Writes to stderr, in Chinese and English, that no display could be opened,
// how to start the program on a virtual display and that velantrix-cli demo
// shows the same in a terminal. programName: argv[0], for the commands shown.
void ReportNoDisplay(const char* programName);

// Qt is handed only the program's name: the program takes no command line,
// and Qt's own options (-qwindowtitle, -reverse, -platform, ...) do not reach
// it. Qt's settings still come from the environment (QT_QPA_PLATFORM,
// QT_SCALE_FACTOR, ...). programName must live as long as the application.
std::unique_ptr<QApplication> StartQtApplication(char* programName);
