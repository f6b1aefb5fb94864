#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate, and its id is the one the
# program gives Qt (QApplication::setDesktopFileName) and the metainfo's.
set -u
desktop="$1"
platform_start="$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

command -v desktop-file-validate >/dev/null || { echo "FAIL: desktop-file-validate is missing (desktop-file-utils)"; exit 1; }
out="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate failed"
[ -z "$out" ] || fail "desktop-file-validate says: $out"

id="$(basename "$desktop" .desktop)"
[ "$id" = org.velantrix.Velantrix ] || fail "desktop entry id $id"
grep -qF "setDesktopFileName(QStringLiteral(\"$id\"))" "$platform_start" ||
  fail "PlatformStart.cpp does not give Qt the desktop file name $id"
grep -qx 'Exec=velantrix' "$desktop" || fail "Exec is not velantrix"
grep -qx 'Icon=velantrix' "$desktop" || fail "Icon is not velantrix"

[ "$failures" -eq 0 ] && echo "desktop entry: ok"
exit $((failures > 0))
