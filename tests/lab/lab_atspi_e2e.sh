#!/usr/bin/env bash
# The Lab as a screen reader reads it: the built program on a virtual display
# with a D-Bus session of its own; lab_atspi_read.py opens the Lab from the
# main window's system menu, picks two points on the curve by keyboard and
# reads the sum, and reads a DES round table by row and column.
# Usage: lab_atspi_e2e.sh VELANTRIX VELANTRIX-CLI
set -euo pipefail
export LC_ALL=C.UTF-8
python=/usr/bin/python3
for tool in xvfb-run dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher "$python"; do
  command -v "$tool" >/dev/null || { echo "needs $tool (bash scripts/setup installs it)"; exit 1; }
done
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
  { echo "needs the AT-SPI bindings for Python, gir1.2-atspi-2.0 (bash scripts/setup installs it)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VELANTRIX_DRIVE_C=$work/drive_c
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS

xvfb-run -a -s "-screen 0 1280x1024x24" \
  dbus-run-session -- "$python" "$(dirname "$0")/lab_atspi_read.py" "$1" "$2"
