# Sourced by the end-to-end scripts with their arguments. Outside a virtual
# display it runs the calling script again under xvfb-run, with a fresh drive
# C:, and exits with its status. Inside, it starts the program, waits for the
# main window and takes a screenshot of it as before.png. Leaves program,
# shots, work, pid and main set, and fail() to give up. The program is given
# Qt options it must ignore.

if [ "${1:-}" != --inside ]; then
  for tool in xvfb-run xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "needs $tool (bash scripts/setup installs it)"; exit 1; }
  done
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export VELANTRIX_DRIVE_C=$work/drive_c
  status=0
  xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "$1" "${VELANTRIX_SHOT_DIR:-$work}" "$work" || status=$?
  exit "$status"
fi

program=$2 shots=$3 work=$4
# Qt's own options must not reach Qt: a caption of HELLO would not be found,
# a mirrored menu bar would not be where the scripts click.
"$program" -qwindowtitle HELLO -reverse &
pid=$!
fail() { echo "$1"; kill "$pid" 2>/dev/null || true; exit 1; }

main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velantrix加密解密-' | head -n 1)
[ -n "$main" ] || fail "no main window"
sleep 0.3
import -window "$main" "$work/before.png"
