# Sourced by the AT-SPI end-to-end tests. atspi_session SCREEN READER ARGS...
# runs READER (a Python script) with Debian's own interpreter, which has the
# AT-SPI bindings whatever python3 comes first on PATH, on a virtual display of
# SCREEN (WxHxD) with a D-Bus session of its own and a fresh drive C:; the
# accessibility bus starts on demand inside the session.
atspi_session() {
  local screen=$1 reader=$2 python=/usr/bin/python3 work status=0
  shift 2
  for tool in xvfb-run dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher "$python"; do
    command -v "$tool" >/dev/null || { echo "needs $tool (bash scripts/setup installs it)"; return 1; }
  done
  "$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
    { echo "needs the AT-SPI bindings for Python, gir1.2-atspi-2.0 (bash scripts/setup installs it)"; return 1; }
  work=$(mktemp -d)
  # Neither the desktop's accessibility bus nor its session bus.
  VELANTRIX_DRIVE_C=$work/drive_c env -u AT_SPI_BUS_ADDRESS -u DBUS_SESSION_BUS_ADDRESS \
    xvfb-run -a -s "-screen 0 $screen" dbus-run-session -- "$python" "$reader" "$@" || status=$?
  rm -rf "$work"
  return "$status"
}
