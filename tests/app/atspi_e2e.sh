#!/usr/bin/env bash
# The built program on a virtual display with a D-Bus session of its own, read
# through AT-SPI by atspi_read.py as a screen reader reads it: the three key
# boxes by their names after "标准测试运算", the key distribution dialog's
# status line and transfer message after "开始传输", and exit status 0 after
# Escape. The accessibility bus starts on demand inside the session.
set -euo pipefail
export LC_ALL=C.UTF-8

# Debian's own interpreter, which has the AT-SPI bindings, whatever python3
# comes first on PATH.
python=/usr/bin/python3
for tool in xvfb-run dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher "$python"; do
  command -v "$tool" >/dev/null || { echo "needs $tool (bash scripts/setup installs it)"; exit 1; }
done
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
  { echo "needs the AT-SPI bindings for Python, gir1.2-atspi-2.0 (bash scripts/setup installs it)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VELANTRIX_DRIVE_C=$work/drive_c
# Neither the desktop's accessibility bus nor its session bus.
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS

xvfb-run -a -s "-screen 0 1024x768x24" \
  dbus-run-session -- "$python" "$(dirname "$0")/atspi_read.py" "$1"
