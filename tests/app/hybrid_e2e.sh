#!/usr/bin/env bash
# The built program on a virtual display: run the standard test from the menu
# bar, open "混合加密", press "解密密钥" first and expect a message box and the
# program still running, then type two keys and a text, press the four buttons
# and expect the decrypted key files under drive C: to hold the two keys.
# Screenshots go to $VELANTRIX_SHOT_DIR when it is set.
set -euo pipefail
export LC_ALL=C.UTF-8

source "$(dirname "$0")/xvfb_session.sh" "$@"
key1=abcdefgh key2=12345678 text="hello hybrid"

# "标准测试运算", the first item of the menu bar; wait until the boxes change.
xdotool mousemove --window "$main" 30 8 click 1
changed=no
for _ in $(seq 1 100); do
  sleep 0.2
  import -window "$main" "$work/after.png"
  if ! compare -metric AE "$work/before.png" "$work/after.png" null: 2>/dev/null; then
    changed=yes
    break
  fi
done
[ "$changed" = yes ] || fail "the standard test changed nothing on the window"

# "混合加密", the third item: step right along the menu bar until it opens;
# the second item opens the key distribution dialog, which Escape closes.
hybrid=
for x in $(seq 190 12 340); do
  xdotool mousemove --window "$main" "$x" 8 click 1
  sleep 0.5
  hybrid=$(xdotool search --onlyvisible --name '^混合加密$' 2>/dev/null | head -n 1 || true)
  [ -n "$hybrid" ] && break
  other=$(xdotool search --onlyvisible --name '^密钥传输模拟$' 2>/dev/null | head -n 1 || true)
  if [ -n "$other" ]; then
    xdotool windowfocus --sync "$other" key Escape
    sleep 0.3
  fi
done
[ -n "$hybrid" ] || fail "no hybrid encryption dialog"
sleep 0.3

# Focus starts in key 1's box. Tab order is template order:
# 1009, the four buttons, 1014, 1016, ...
# "解密密钥" before "加密密钥": a message box, and the program goes on.
xdotool windowfocus --sync "$hybrid"
xdotool key --delay 30 Tab Tab Tab Tab space
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Velantrix$' 2>/dev/null | head -n 1 || true)
[ -n "$box" ] || fail "no message box for 解密密钥 before 加密密钥"
sleep 0.3
import -window "$box" "$shots/e2e-hybrid-message.png"
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name '^Velantrix$' >/dev/null 2>&1 || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null || fail "the program ended on 解密密钥 before 加密密钥"
[ -n "$(xdotool search --onlyvisible --name '^混合加密$' 2>/dev/null || true)" ] || fail "the hybrid dialog closed"

xdotool windowfocus --sync "$hybrid"
xdotool key --delay 30 shift+Tab shift+Tab shift+Tab shift+Tab
xdotool type --delay 30 "$key1"
xdotool key --delay 30 Tab Tab Tab Tab Tab
xdotool type --delay 30 "$key2"
xdotool key Tab
xdotool type --delay 30 "$text"
# Back to "3DES加密", then each button in turn: 3DES加密, 3DES解密, 加密密钥, 解密密钥.
xdotool key --delay 30 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
xdotool key --delay 200 space Tab space Tab space Tab space

plain1=$VELANTRIX_DRIVE_C/jiemijiamides.dat
plain2=$VELANTRIX_DRIVE_C/jiemi1jiami1des.dat
for _ in $(seq 1 100); do
  [ -s "$plain1" ] && [ -s "$plain2" ] && break
  sleep 0.2
done
sleep 0.5
import -window "$hybrid" "$shots/e2e-hybrid.png"
[ -f "$plain1" ] && [ -f "$plain2" ] || fail "the decrypted key files were not written"
[ "$(cat "$plain1")" = "$key1" ] || fail "key 1 came back as '$(cat "$plain1")'"
[ "$(cat "$plain2")" = "$key2" ] || fail "key 2 came back as '$(cat "$plain2")'"

xdotool windowfocus --sync "$hybrid" key Escape
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name '^混合加密$' >/dev/null 2>&1 || break
  sleep 0.2
done
xdotool windowfocus --sync "$main" key Escape
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the program did not close on Escape"
status=0
wait "$pid" || status=$?
echo "exit status $status"
[ "$status" -eq 0 ]
