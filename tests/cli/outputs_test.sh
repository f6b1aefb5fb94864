#!/bin/bash
# What happens to outputs when a run fails: standard output that cannot be
# written, named outputs on a full disk or after a failed decryption (the old
# file stays byte for byte), curve --svg onto existing files and links, and
# messages that echo names.
cli="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export VELANTRIX_DRIVE_C="$work/drive_c"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$cli" keygen --seed 5 --out "$work/keys" || fail "keygen"
"$cli" keygen --seed 6 --out "$work/other" || fail "keygen"
printf 'twelve bytes' >"$work/plain"
"$cli" encrypt-file "$work/keys" "$work/plain" "$work/cipher" --seed 1 || fail "encrypt-file"
head -c 100000 /dev/urandom >"$work/big"

# Standard output on a full device: status 1 and one line, for every command.
keys="$work/keys"
while IFS= read -r line; do
  [ -n "$line" ] || continue
  eval "set -- $line"
  "$cli" "$@" >/dev/full 2>"$work/err"
  status=$?
  [ "$status" -eq 1 ] || fail "'$line' > /dev/full exited $status"
  [ "$(grep -c 'failed to write standard output: disk full' "$work/err")" = 1 ] ||
    fail "'$line' > /dev/full said: $(cat "$work/err")"
done <<LIST
keygen --seed 3
keygen --seed 3 --out -
show "$keys"
mul 23 1 3 10 3
add 23 1 3 10 9 7
des-encrypt 6162636465666768 68656c6c6f
des-decrypt 6162636465666768 68656c6c6f
curve 23 1 1
curve 23 1 1 --svg -
trace standard-test --seed 3
trace mul 23 1 3 10 3
trace encrypt-file "$keys" "$work/plain" --seed 1
trace decrypt-file "$keys" "$work/cipher"
trace des 6162636465666768 68656c6c6f
demo
--help
keygen --help
encrypt-file "$keys" "$work/plain" -
decrypt-file "$keys" "$work/cipher" -
LIST

# keygen --out - is standard output, and no file named '-' is made.
(cd "$work" && "$cli" keygen --seed 3 --out - >"$work/stdout") || fail "keygen --out -"
[ ! -e "$work/-" ] || fail "keygen --out - made a file named '-'"
"$cli" keygen --seed 3 | cmp -s - "$work/stdout" || fail "keygen --out - differs from keygen"

# decrypt-file: which outcome keeps an existing OUT and which replaces it.
cp "$work/cipher" "$work/partly"
head -c 40 /dev/urandom | tr -d '\377' >>"$work/partly"   # a last group that does not decrypt
{ cat "$work/cipher"; head -c 5000000 /dev/zero; } >"$work/stopped"
printf 'old output\n' >"$work/old"
# name, key set, IN, status, kept or replaced
while read -r name set in want outcome; do
  cp "$work/old" "$work/out"
  "$cli" decrypt-file "$work/$set" "$work/$in" "$work/out" >/dev/null 2>"$work/err"
  status=$?
  [ "$status" -eq "$want" ] || fail "decrypt-file, $name: status $status: $(cat "$work/err")"
  if [ "$outcome" = kept ]; then
    cmp -s "$work/old" "$work/out" || fail "decrypt-file, $name: the old OUT was not kept"
  else
    head -c 12 "$work/out" | cmp -s - "$work/plain" || fail "decrypt-file, $name: OUT was not replaced"
  fi
  [ -z "$(ls -A "$work" | grep '^\.out\.')" ] || fail "decrypt-file, $name: a temporary file was left"
done <<TABLE
decrypts keys cipher 0 replaced
another-key-set other cipher 1 kept
partly keys partly 1 replaced
stopped-after-groups keys stopped 1 replaced
stopped-at-once keys /dev/zero 1 kept
not-readable keys . 1 kept
TABLE

# curve --svg: an existing file or a link is refused without --force, and a
# link is replaced, never written through.
printf 'keep me\n' >"$work/target"
printf 'old svg\n' >"$work/svg"
ln -s "$work/target" "$work/link"
ln -s "$work/nowhere" "$work/dangling"
for name in svg link dangling; do
  "$cli" curve 23 1 1 --svg "$work/$name" >/dev/null 2>"$work/err" && fail "--svg onto $name without --force"
  grep -q "exists; --force replaces it" "$work/err" || fail "--svg onto $name said: $(cat "$work/err")"
done
cmp -s "$work/svg" <(printf 'old svg\n') || fail "--svg without --force changed the file"
"$cli" curve 23 1 1 --svg "$work/link" --force >/dev/null || fail "--svg --force onto a link"
[ -L "$work/link" ] && fail "--svg --force left the link"
grep -q '<svg' "$work/link" || fail "--svg --force did not write the picture"
cmp -s "$work/target" <(printf 'keep me\n') || fail "--svg wrote through a link"
[ "$(stat -c %a "$work/link")" = 600 ] || fail "--svg file mode $(stat -c %a "$work/link")"
[ ! -e "$work/nowhere" ] || fail "--svg followed a dangling link"

# A full disk: every named output keeps the old file byte for byte, and
# standard output redirected there fails. Needs a tmpfs in a namespace of our own.
if unshare -rm true 2>/dev/null; then
  unshare -rm bash -s "$cli" "$work" >"$work/tmpfs.log" 2>&1 <<'FULL'
cli="$1"; work="$2"; full="$work/full"
mkdir -p "$full" && mount -t tmpfs -o size=64k tmpfs "$full" || { echo "FAIL: cannot mount"; exit 1; }
for f in enc dec keys svg; do printf 'old %s\n' "$f" >"$full/$f"; done
cp "$work/cipher" "$full/cipher-in"
head -c 1000000 /dev/zero >"$full/filler" 2>/dev/null
check() {  # status name
  [ "$1" -eq 1 ] || echo "FAIL: $2 on a full disk exited $1"
  grep -q "disk full" "$work/err" || echo "FAIL: $2 on a full disk said: $(cat "$work/err")"
}
"$cli" encrypt-file "$work/keys" "$work/big" "$full/enc" 2>"$work/err"; check $? encrypt-file
"$cli" decrypt-file "$work/keys" "$work/cipher" "$full/dec" 2>"$work/err"; check $? decrypt-file
"$cli" keygen --seed 3 --out "$full/keys" --force 2>"$work/err"; check $? "keygen --out"
"$cli" curve 23 1 1 --svg "$full/svg" --force >/dev/null 2>"$work/err"; check $? "curve --svg"
"$cli" keygen --seed 3 >"$full/new" 2>"$work/err"; check $? "keygen > file"
for f in enc dec keys svg; do
  [ "$(cat "$full/$f")" = "old $f" ] || echo "FAIL: $f on a full disk lost the old file"
done
[ -z "$(ls -A "$full" | grep '^\.')" ] || echo "FAIL: temporary files left: $(ls -A "$full")"
FULL
  grep FAIL "$work/tmpfs.log" && failures=$((failures + 1))
else
  echo "skipped: no user namespace for a full tmpfs"
fi

# Messages never carry raw control bytes or broken UTF-8, and long names are
# shortened.
long="$(printf 'n%.0s' $(seq 1 5000))"
"$cli" show $'\e]0;X\a' 2>"$work/err"
grep -qF "'\\x1b]0;X\\x07'" "$work/err" || fail "escape sequence: $(cat -v "$work/err")"
"$cli" show $'caf\xe9' 2>"$work/err"
grep -qF "'caf\\xe9'" "$work/err" || fail "invalid UTF-8: $(cat -v "$work/err")"
"$cli" show "名字" 2>"$work/err"
grep -qF "'名字'" "$work/err" || fail "UTF-8 name: $(cat "$work/err")"
"$cli" show "$long" 2>"$work/err"
[ "$(wc -c <"$work/err")" -lt 400 ] || fail "a long name is echoed whole"
grep -qF "(5000 characters)" "$work/err" || fail "a long name: $(cat "$work/err")"
"$cli" des-encrypt 0123456789abcdé 00 2>"$work/err"
grep -qF "'é'" "$work/err" || fail "invalid hex: $(cat -v "$work/err")"
for file in "$work"/err; do
  LC_ALL=C grep -qP '[\x00-\x08\x0b-\x1f\x7f]' "$file" && fail "a control byte in $(cat -v "$file")"
  iconv -f UTF-8 -t UTF-8 "$file" >/dev/null 2>&1 || fail "broken UTF-8 in $(cat -v "$file")"
done

[ "$failures" -eq 0 ] || exit 1
echo "outputs: all passed"
