#!/usr/bin/env bash
# The built program on a virtual display with a D-Bus session of its own, read
# through AT-SPI by atspi_read.py as a screen reader reads it: the three key
# boxes by their names after "标准测试运算", the key distribution dialog's
# status line and transfer message after "开始传输", the system menu's pop-up
# and the About box, a message box and its button, and exit status 0 after
# Escape.
set -euo pipefail
export LC_ALL=C.UTF-8
here=$(dirname "$0")
source "$here/../support/atspi_session.sh"
atspi_session 1024x768x24 "$here/atspi_read.py" "$1"
