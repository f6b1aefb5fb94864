#include "platform/PlatformStart.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QLibraryInfo>
#include <QList>
#include <QtGlobal>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <xcb/xcb.h>

#include "platform/Accessibility.h"
#include "platform/DialogFont.h"
#include "platform/Resources.h"

namespace {

QByteArray Env(const char* name) { return qgetenv(name); }

// What Qt connects to for xcb: the display in DISPLAY (Qt is handed no
// -display option). Fails at once when DISPLAY is unset or names a display
// that nothing serves or that refuses us.
bool XcbDisplayOpens() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool opened = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return opened;
}

// What libwayland-client connects to: a socket handed over in WAYLAND_SOCKET,
// or WAYLAND_DISPLAY (default wayland-0), a path or a name in XDG_RUNTIME_DIR.
bool WaylandSocketExists() {
  if (!Env("WAYLAND_SOCKET").isEmpty()) return true;
  QByteArray path = Env("WAYLAND_DISPLAY");
  if (path.isEmpty()) path = "wayland-0";
  if (!path.startsWith('/')) {
    const QByteArray runtimeDir = Env("XDG_RUNTIME_DIR");
    if (runtimeDir.isEmpty()) return false;
    path = runtimeDir + '/' + path;
  }
  struct stat info {};
  return stat(path.constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// The platforms Qt tries, in order: QT_QPA_PLATFORM, else as Qt chooses on
// Linux (Wayland first in a Wayland session, then xcb). Options after ':'
// (vnc:size=800x600) are not part of the name.
QList<QByteArray> CandidatePlatforms() {
  QList<QByteArray> names;
  QByteArray chosen = Env("QT_QPA_PLATFORM");
  if (chosen.isEmpty()) chosen = Env("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
  for (const QByteArray& entry : chosen.split(';')) {
    const qsizetype colon = entry.indexOf(':');
    const QByteArray name = (colon < 0 ? entry : entry.left(colon)).trimmed().toLower();
    if (!name.isEmpty()) names.append(name);
  }
  return names;
}

bool PlatformCanStart(const QByteArray& name) {
  if (name == "xcb") return XcbDisplayOpens();
  if (name.startsWith("wayland")) return WaylandSocketExists();
  return true;
}

// The command to show for velantrix-cli: the one beside the program, installed
// (/usr/local/bin) or in the build tree (build/default/app, build/default/cli),
// else the one on the PATH.
QByteArray CliCommand(const QByteArray& program) {
  const qsizetype slash = program.lastIndexOf('/');
  if (slash < 0) return "velantrix-cli";
  const QByteArray dir = program.left(slash + 1);
  QList<QByteArray> candidates{dir + "velantrix-cli"};
  if (dir == "app/" || dir.endsWith("/app/")) candidates.append(dir.chopped(4) + "cli/velantrix-cli");
  for (const QByteArray& candidate : candidates)
    if (access(candidate.constData(), X_OK) == 0) return candidate;
  return "velantrix-cli";
}

int g_qtArgc = 1;
char* g_qtArgv[] = {nullptr, nullptr};

// Qt's messages while it starts are held back: if it then fails to open the
// window (the display answered our check, then refused Qt, or no platform
// plugin loads) the user reads the program's own message, not Qt's abort.
QtMessageHandler g_qtHandler = nullptr;
bool g_starting = false;
const char* g_programName = nullptr;
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};
QList<HeldMessage>& HeldMessages() {
  static QList<HeldMessage> held;
  return held;
}

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (g_qtHandler) {
    g_qtHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

void StartMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Qt falls back to a directory of its own; nothing for the user to do.
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  if (!g_starting) {
    PassOn(type, context, message);
    return;
  }
  if (type == QtFatalMsg) {
    ReportNoDisplay(g_programName);
    std::_Exit(1);
  }
  HeldMessages().append({type, context.category ? QByteArray(context.category) : QByteArray(), message});
}

void ReleaseHeldMessages() {
  g_starting = false;
  for (const HeldMessage& held : std::exchange(HeldMessages(), {})) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.isEmpty() ? nullptr : held.category.constData());
    PassOn(held.type, context, held.text);
  }
}

}  // namespace

bool DisplayAvailable() {
  for (const QByteArray& name : CandidatePlatforms())
    if (PlatformCanStart(name)) return true;
  return false;
}

void ReportNoDisplay(const char* programName) {
  const QString program = QString::fromLocal8Bit(programName && *programName ? programName : "velantrix");
  const QString cli = QString::fromLocal8Bit(CliCommand(program.toLocal8Bit()));
  const QString display = QString::fromLocal8Bit(Env("DISPLAY"));
  const QString zh = QString::fromUtf16(
      u"velantrix：无法打开图形显示（%1），不能显示窗口。\n"
      u"  在虚拟显示上启动：xvfb-run -a %2\n"
      u"  在终端里看同样的演示：%3 demo\n");
  const QString en = QStringLiteral(
      "velantrix: no display could be opened (%1), so the window cannot be shown.\n"
      "  To start it on a virtual display: xvfb-run -a %2\n"
      "  To see the same demonstrations in a terminal: %3 demo\n");
  const QString zhWhich = display.isEmpty() ? QString::fromUtf16(u"未设置 DISPLAY") : "DISPLAY=" + display;
  const QString enWhich = display.isEmpty() ? QStringLiteral("DISPLAY is not set") : "DISPLAY=" + display;
  const QString message = zh.arg(zhWhich, program, cli) + en.arg(enWhich, program, cli);
  std::fputs(message.toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
}

std::unique_ptr<QApplication> StartQtApplication(char* programName) {
  static char fallbackName[] = "velantrix";
  g_qtArgv[0] = programName ? programName : fallbackName;
  g_qtArgc = 1;
  QApplication::setApplicationName(QStringLiteral("velantrix"));
  QApplication::setDesktopFileName(QStringLiteral("org.velantrix.Velantrix"));
  InstallAccessibility();
  g_programName = g_qtArgv[0];
  g_starting = true;
  QtMessageHandler previous = qInstallMessageHandler(StartMessages);
  if (previous != StartMessages) g_qtHandler = previous;
  auto app = std::make_unique<QApplication>(g_qtArgc, g_qtArgv);
  ReleaseHeldMessages();
  if (const VersionInfo* version = FindVersionInfo(); version && version->productVersion)
    QApplication::setApplicationVersion(QString::fromLatin1(version->productVersion));
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(style);
  // The program speaks Chinese whatever the locale: Qt's own texts too (the
  // edit boxes' context menu). Without the translations they stay English.
  auto* translator = new QTranslator(app.get());
  if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
  // Menus and message boxes use the dialog font too.
  QApplication::setFont(DialogFont(QString::fromUtf16(u"宋体"), 9));
  return app;
}
