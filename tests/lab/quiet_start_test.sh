#!/usr/bin/env bash
# velantrix-lab started offscreen without XDG_RUNTIME_DIR runs until it is
# stopped, without a word on the missing directory.
set -uo pipefail
program=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen timeout 2 "$program" 2>"$err" >/dev/null ||
  status=$?
[ "$status" -eq 124 ] || { echo "FAIL: ended with status $status, expected to run until stopped"; cat "$err"; exit 1; }
if grep -q XDG_RUNTIME_DIR "$err"; then echo "FAIL: a normal start printed: $(cat "$err")"; exit 1; fi
echo ok
