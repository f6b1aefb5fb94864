#!/usr/bin/env bash
# The built program where no window can be opened: without a display and with
# a DISPLAY nothing serves, it says so on stderr in Chinese and English and
# exits with status 1, before Qt can abort; so too when Qt itself fails to
# start. With QT_QPA_PLATFORM=offscreen it starts as before (and runs until it
# is stopped), without a word on a missing XDG_RUNTIME_DIR.
set -uo pipefail
export LC_ALL=C.UTF-8
program=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# A display number no X server serves: no socket, no lock file.
free_display() {
  local n
  for n in 99 199 299 399 499 599; do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo ":$n"; return; }
  done
  echo "no free display number" >&2
  exit 1
}

expect_message() {
  local what=$1 status=$2 err=$3
  [ "$status" -eq 1 ] || fail "$what: exit status $status, expected 1"
  grep -q '无法打开图形显示' "$err" || fail "$what: no Chinese message"
  grep -q 'no display could be opened' "$err" || fail "$what: no English message"
  grep -q 'xvfb-run -a ' "$err" || fail "$what: no xvfb-run hint"
  grep -q 'velantrix-cli demo' "$err" || fail "$what: no velantrix-cli demo hint"
  if grep -qiE 'Reinstalling|Aborted|qt\.qpa' "$err"; then fail "$what: Qt's own failure reached the user"; fi
  [ "$failed" -eq 0 ] || cat "$err"
}

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$out/unset.err" >/dev/null || status=$?
expect_message "DISPLAY unset" "$status" "$out/unset.err"
grep -q 'DISPLAY is not set' "$out/unset.err" || fail "DISPLAY unset: does not say DISPLAY is not set"

display=$(free_display) || exit 1
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" 2>"$out/stale.err" >/dev/null || status=$?
expect_message "DISPLAY=$display" "$status" "$out/stale.err"
grep -qF "DISPLAY=$display" "$out/stale.err" || fail "DISPLAY=$display: does not name the display"

# QT_QPA_PLATFORM=xcb is the default's explicit form.
status=0
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY="$display" "$program" 2>"$out/xcb.err" >/dev/null || status=$?
expect_message "QT_QPA_PLATFORM=xcb DISPLAY=$display" "$status" "$out/xcb.err"

# The display answers the check, and still Qt cannot start (no such platform
# plugin): the program's own message, not Qt's abort.
status=0
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such-platform "$program" 2>"$out/plugin.err" >/dev/null || status=$?
expect_message "QT_QPA_PLATFORM=no-such-platform" "$status" "$out/plugin.err"
if grep -qiE 'plugin|could not' "$out/plugin.err"; then fail "no-such-platform: Qt's own words reached the user"; fi

# Offscreen needs no display: the window opens and waits for its user.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen VELANTRIX_DRIVE_C="$out/drive_c" \
  env -u XDG_RUNTIME_DIR timeout 2 "$program" 2>"$out/offscreen.err" >/dev/null || status=$?
[ "$status" -eq 124 ] || { fail "offscreen: ended with status $status, expected to run until stopped"; cat "$out/offscreen.err"; }
if grep -q 'no display could be opened' "$out/offscreen.err"; then fail "offscreen: reports no display"; fi
if grep -q 'XDG_RUNTIME_DIR' "$out/offscreen.err"; then fail "offscreen without XDG_RUNTIME_DIR: $(cat "$out/offscreen.err")"; fi

[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
