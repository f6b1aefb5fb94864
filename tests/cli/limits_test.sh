#!/usr/bin/env bash
# velantrix-cli on inputs without end and on files that are there already:
# an endless or too large input ends with a message and status 1, written
# files are owner-only whatever they were, links are replaced, not followed.
set -u
cli="$1"
work="$(mktemp -d)"
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
export VELANTRIX_DRIVE_C="$work/drive_c"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run STATUS MESSAGE-PART ARGS...: within 60 s, with that status and message.
run() {
  local want="$1" part="$2"; shift 2
  timeout 60 "$cli" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" -eq "$want" ] || fail "'$*' exited $got, expected $want: $(cat "$work/err")"
  [ -z "$part" ] || grep -qF -- "$part" "$work/err" || fail "'$*' said: $(cat "$work/err")"
}

"$cli" keygen --seed 5 >"$work/keys" || fail "keygen"
printf 'twelve bytes' >"$work/plain"

# An endless input: decryption stops at the record that does not end, and says where.
run 1 "the record at byte 0 has no end marker within 1048576 words" decrypt-file "$work/keys" /dev/zero "$work/z.out"
"$cli" encrypt-file "$work/keys" "$work/plain" "$work/good" --seed 1 || fail "encrypt-file"
size=$(stat -c %s "$work/good")
{ cat "$work/good"; head -c 5000000 /dev/zero; } >"$work/damaged"
run 1 "the record at byte $size has no end marker" decrypt-file "$work/keys" "$work/damaged" "$work/d.out"
cmp -s "$work/plain" "$work/d.out" || fail "the groups before the damage were not decrypted"
head -c 5000000 /dev/zero | run 1 "standard input is damaged" decrypt-file "$work/keys" - "$work/p.out"
"$cli" decrypt-file --help | grep -q "after 1048576 words" || fail "decrypt-file --help does not give the bound"

# Inputs above 64 MiB are refused and leave no output: a device, a pipe, a file.
run 1 "holds more than 64 MiB" encrypt-file "$work/keys" /dev/zero "$work/e1"
[ -e "$work/e1" ] && fail "encrypt-file of /dev/zero left an output"
head -c 67108865 /dev/zero | run 1 "standard input holds more than 64 MiB" encrypt-file "$work/keys" - "$work/e2"
[ -e "$work/e2" ] && fail "encrypt-file of a long pipe left an output"
truncate -s 67108865 "$work/big"
run 1 "'$work/big' holds more than 64 MiB" encrypt-file "$work/keys" "$work/big" "$work/e3"
[ -e "$work/e3" ] && fail "encrypt-file of a large file left an output"
# A pipe within the limit is taken.
printf 'twelve bytes' | "$cli" encrypt-file "$work/keys" - - --seed 1 | cmp -s - "$work/good" \
  || fail "encrypt-file of a short pipe"
"$cli" encrypt-file --help | grep -q "at most 64 MiB" || fail "encrypt-file --help does not give the limit"

# trace encrypt-file holds its whole trace: inputs above 64 KiB are refused at
# once, within a bounded memory (no ulimit under ASan, which reserves far more).
trace_limit() {
  if grep -q __asan_init "$cli"; then run "$@"; else (ulimit -v 300000; run "$@"; exit "$failures") || failures=$?; fi
}
trace_limit 1 "'/dev/zero' holds more than 64 KiB (65536 bytes), the most a trace shows; use encrypt-file" \
  trace encrypt-file "$work/keys" /dev/zero
head -c 65537 /dev/zero | trace_limit 1 "standard input holds more than 64 KiB" trace encrypt-file "$work/keys" -
head -c 65537 /dev/zero >"$work/over"
trace_limit 1 "holds more than 64 KiB" trace encrypt-file "$work/keys" "$work/over"
head -c 65536 /dev/zero >"$work/at-limit"
trace_limit 0 "" trace encrypt-file "$work/keys" "$work/at-limit" --json
"$cli" trace encrypt-file --help | grep -q "at most 64 KiB (65536 bytes)" || fail "trace encrypt-file --help does not give the limit"

# Files that exist with a wider mode are owner-only afterwards.
for f in enc dec keyset; do printf 'old' >"$work/$f"; chmod 644 "$work/$f"; done
"$cli" encrypt-file "$work/keys" "$work/plain" "$work/enc" || fail "encrypt-file over a 0644 file"
"$cli" decrypt-file "$work/keys" "$work/enc" "$work/dec" || fail "decrypt-file over a 0644 file"
"$cli" keygen --seed 5 --out "$work/keyset" --force || fail "keygen --force over a 0644 file"
for f in enc dec keyset; do
  [ "$(stat -c %a "$work/$f")" = 600 ] || fail "$f left with mode $(stat -c %a "$work/$f")"
done

# A link is replaced by a file of its own; its target is left as it was.
printf 'target' >"$work/target"; chmod 644 "$work/target"
for f in l-enc l-keys; do ln -s "$work/target" "$work/$f"; done
"$cli" encrypt-file "$work/keys" "$work/plain" "$work/l-enc" || fail "encrypt-file to a link"
"$cli" keygen --seed 5 --out "$work/l-keys" --force || fail "keygen --force to a link"
for f in l-enc l-keys; do
  [ -L "$work/$f" ] && fail "$f is still a link"
  [ "$(stat -c %a "$work/$f")" = 600 ] || fail "$f has mode $(stat -c %a "$work/$f")"
done
[ "$(cat "$work/target")" = target ] || fail "the link's target was written"
[ "$(stat -c %a "$work/target")" = 644 ] || fail "the link's target mode changed"

# demo in a named drive C: open to others: a warning, the directory left as it
# is; its key files, old, new or links, owner-only files afterwards.
mkdir -p "$work/drive_c"; chmod 755 "$work/drive_c"
printf 'old key!' >"$work/drive_c/jiami1des.dat"; chmod 644 "$work/drive_c/jiami1des.dat"
ln -s "$work/target" "$work/drive_c/des.dat"
run 0 "is open to other users (mode 0755)" demo
[ "$(stat -c %a "$work/drive_c")" = 755 ] || fail "demo changed the named drive's mode"
for f in "$work"/drive_c/*; do
  [ -L "$f" ] && fail "$f is still a link"
  [ "$(stat -c %a "$f")" = 600 ] || fail "demo left $f with mode $(stat -c %a "$f")"
done
[ "$(cat "$work/target")" = target ] || fail "demo wrote through a link in the drive"
chmod 700 "$work/drive_c"
run 0 "" demo
grep -q warning "$work/err" && fail "demo warned about an owner-only drive"

[ "$failures" -eq 0 ] && echo "all limit checks passed"
exit $(( failures > 0 ))
