// velantrix-lab: the Lab as a program of its own. With --follow (how the main
// window starts it) it waits for the main window's messages on standard input
// and shows itself at the first; otherwise it opens at once.

#include <QApplication>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "lab/FollowInput.h"
#include "lab/LabWindow.h"
#include "lab/LabTranslation.h"

namespace {

QtMessageHandler g_qtMessages = nullptr;

// Qt's note on a missing XDG_RUNTIME_DIR says nothing to a user; every other message passes.
void QuietStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  if (g_qtMessages) g_qtMessages(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  bool follow = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--follow") == 0) {
      follow = true;
    } else if (std::strcmp(argv[i], "--help") == 0) {
      std::puts("usage: velantrix-lab [--follow]\n"
                "The Lab of Velantrix: the small curves, the multiplication k*G, the DES rounds\n"
                "and the key files worked through. --follow: take the key set from the main\n"
                "window's messages on standard input (how the main window starts it).");
      return 0;
    } else {
      std::fprintf(stderr, "velantrix-lab: unknown argument %s; see velantrix-lab --help\n", argv[i]);
      return 2;
    }
  }
  // Qt aborts when it finds no display: say so and end with status 1.
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if ((!platform || !*platform) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fputs("velantrix-lab: no display (DISPLAY and WAYLAND_DISPLAY are unset); try xvfb-run velantrix-lab\n",
               stderr);
    return 1;
  }
  g_qtMessages = qInstallMessageHandler(QuietStart);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  // The desktop entry's id: a Wayland desktop finds the entry and its icon by it.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.velantrix.VelantrixLab"));
  QTranslator translator;
  InstallLabTranslation(app, translator, QLocale());
  LabWindow window;
  if (follow) {
    auto* input = new FollowInput(STDIN_FILENO, &app);
    QObject::connect(input, &FollowInput::MessageArrived, &window, &LabWindow::Message);
    // Without a main window to follow, a Lab that was never shown ends.
    QObject::connect(input, &FollowInput::Ended, &app, [&window] {
      if (!window.isVisible()) QApplication::quit();
    });
  } else {
    window.show();
  }
  return QApplication::exec();
}
