#!/usr/bin/env bash
# The Lab as a screen reader reads it: the built program on a virtual display
# with a D-Bus session of its own; lab_atspi_read.py opens the Lab from the
# main window's system menu, picks two points on the curve by keyboard and
# reads the sum, and reads a DES round table by row and column.
# Usage: lab_atspi_e2e.sh VELANTRIX VELANTRIX-CLI
set -euo pipefail
export LC_ALL=C.UTF-8
here=$(dirname "$0")
source "$here/../support/atspi_session.sh"
atspi_session 1280x1024x24 "$here/lab_atspi_read.py" "$1" "$2"
