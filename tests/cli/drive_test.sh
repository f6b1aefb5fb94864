#!/bin/bash
# Two users of one drive C:: two demo loops racing on one directory each
# decrypt their own keys; a drive held by another waits, then says so; the
# warnings and failures of demo --drive name their source and reason.
cli="$(realpath "$1")"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
unset VELANTRIX_DRIVE_C
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A run decrypted its own keys: the sample keys, status 0.
loop() {  # name runs
  local bad=0
  for _ in $(seq 1 "$2"); do
    if ! "$cli" demo --drive "$work/shared" >"$work/$1.out" 2>"$work/$1.err" ||
       ! grep -q 'ECC解密密钥1内容 (.*): abcdefgh$' "$work/$1.out" ||
       ! grep -q 'ECC解密密钥2内容 (.*): 12345678$' "$work/$1.out"; then
      bad=$((bad + 1))
      cp "$work/$1.err" "$work/$1.lasterr"
    fi
  done
  echo "$bad" >"$work/$1.bad"
}
mkdir -m 700 "$work/shared"
loop first 150 &
loop second 150 &
wait
for name in first second; do
  [ "$(cat "$work/$name.bad")" = 0 ] ||
    fail "$name loop: $(cat "$work/$name.bad") of 150 runs lost their keys: $(cat "$work/$name.lasterr" 2>/dev/null)"
done
[ -z "$(ls -A "$work/shared" | grep '^\.')" ] || fail "temporary files left: $(ls -A "$work/shared")"

# A drive held longer than a step waits: demo says so and exits 1.
flock "$work/shared" sleep 8 &
sleep 0.3
start=$(date +%s)
"$cli" demo --drive "$work/shared" >/dev/null 2>"$work/err"
status=$?
[ "$status" -eq 1 ] || fail "demo on a held drive exited $status"
grep -q "is in use by another run; gave up after 5 seconds" "$work/err" || fail "held drive: $(cat "$work/err")"
[ $(($(date +%s) - start)) -ge 4 ] || fail "demo did not wait for the drive"
wait

# The warning names where the directory came from.
mkdir -m 755 "$work/open"
"$cli" demo --drive "$work/open" >/dev/null 2>"$work/err" || fail "demo --drive open"
grep -q "(--drive) is open to other users" "$work/err" || fail "--drive warning: $(cat "$work/err")"
VELANTRIX_DRIVE_C="$work/open" "$cli" demo >/dev/null 2>"$work/err" || fail "demo with VELANTRIX_DRIVE_C"
grep -q "(VELANTRIX_DRIVE_C) is open to other users" "$work/err" || fail "variable warning: $(cat "$work/err")"

# The DES key file that cannot be written gives its reason.
mkdir -p "$work/spoilt/des.dat"
chmod 700 "$work/spoilt"
"$cli" demo --drive "$work/spoilt" >/dev/null 2>"$work/err" && fail "demo with des.dat a directory"
grep -q "cannot write the DES key file '$work/spoilt/des.dat': is a directory" "$work/err" ||
  fail "DES key file: $(cat "$work/err")"

[ "$failures" -eq 0 ] || exit 1
echo "drive: all passed"
