#!/usr/bin/env bash
# The built program on a virtual display: wait for its window, choose
# "标准测试运算" on the menu bar, see the three key boxes fill, take a
# screenshot, close it with Escape and expect exit status 0. Screenshots go
# to $VELANTRIX_SHOT_DIR when it is set.
set -euo pipefail
export LC_ALL=C.UTF-8

source "$(dirname "$0")/xvfb_session.sh" "$@"

# A strip through the middle of each key box, right of where the caret blinks:
# only the box's text can change there.
eval "$(xdotool getwindowgeometry --shell "$main")"
strip() { echo "$((WIDTH * 30 / 100))x$((HEIGHT * 3 / 100))+$((WIDTH * 45 / 100))+$((HEIGHT * ($1 - 15) / 1000))"; }
strips=("$(strip 340)" "$(strip 475)" "$(strip 585)")
filled() {
  local s status
  for s in "${strips[@]}"; do
    status=0
    compare -metric AE -extract "$s" "$work/before.png" "$work/after.png" null: 2>/dev/null || status=$?
    [ "$status" -eq 1 ] || return 1  # 0: the same, 2: no comparison
  done
}

# The first item of the menu bar, near the window's top left corner.
xdotool mousemove --window "$main" 30 8 click 1
changed=no
for _ in $(seq 1 100); do
  sleep 0.2
  import -window "$main" "$work/after.png"
  if filled; then
    changed=yes
    break
  fi
done
sleep 0.3
import -window "$main" "$shots/e2e-main-window.png"
[ "$changed" = yes ] || fail "the standard test did not fill the three key boxes"

timeout 5 xdotool windowfocus --sync "$main" || true
xdotool key Escape
status=0
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the window did not close on Escape"
  kill "$pid"
  exit 1
fi
wait "$pid" || status=$?
echo "exit status $status"
[ "$status" -eq 0 ]
