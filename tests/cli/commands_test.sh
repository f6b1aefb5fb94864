#!/usr/bin/env bash
# Runs the built velantrix-cli: keygen, show, mul, add, the file commands, and
# the exit statuses of bad arguments (2) and missing or malformed files (1).
set -u
cli="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export VELANTRIX_DRIVE_C="$work/drive_c"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expect_status() {
  local want="$1"; shift
  "$cli" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" -eq "$want" ] || fail "'$*' exited $got, expected $want"
  if [ "$want" -ne 0 ] && [ ! -s "$work/err" ]; then fail "'$*' gave no message"; fi
}

# keygen --seed: eight name=decimal lines, the same for the same seed.
"$cli" keygen --seed 42 >"$work/keys" || fail "keygen --seed 42"
"$cli" keygen --seed 42 | cmp -s - "$work/keys" || fail "keygen --seed 42 differs between runs"
"$cli" keygen --seed 43 | cmp -s - "$work/keys" && fail "keygen seeds 42 and 43 agree"
names="$(cut -d= -f1 "$work/keys" | tr '\n' ' ')"
[ "$names" = "Gx Gy k a b Kx Ky p " ] || fail "key set names: $names"
grep -qvE '^[A-Za-z]+=[0-9]+$' "$work/keys" && fail "key set lines are not name=decimal"

# show: K, X and Y in the display form (decimal cut to an even digit count).
"$cli" show "$work/keys" >"$work/show" || fail "show"
k="$(sed -n 's/^k=//p' "$work/keys")"
kx="$(sed -n 's/^Kx=//p' "$work/keys")"
even() { local s="$1"; echo "${s:0:$(( ${#s} / 2 * 2 ))}"; }
[ "$(sed -n 1p "$work/show")" = "K=$(even "$k")" ] || fail "show K: $(sed -n 1p "$work/show")"
[ "$(sed -n 2p "$work/show")" = "X=$(even "$kx")" ] || fail "show X"
[ "$(sed -n 3p "$work/show" | cut -c1-2)" = "Y=" ] || fail "show Y"

# mul and add on y^2 = x^3 + 2x + 3 over GF(97).
[ "$("$cli" add 97 2 3 6 17 10)" = "85 26" ] || fail "add chord"
[ "$("$cli" add 97 2 3 6 3 6)" = "80 10" ] || fail "add tangent"
[ "$("$cli" add 97 2 3 6 3 91)" = "infinity" ] || fail "add opposite points"
[ "$("$cli" mul 97 2 3 6 3)" = "80 10" ] || fail "mul"   # 3 * 2^158 = 2 (mod 5)

# The public key is k*G.
gx="$(sed -n 's/^Gx=//p' "$work/keys")"; gy="$(sed -n 's/^Gy=//p' "$work/keys")"
a="$(sed -n 's/^a=//p' "$work/keys")"; p="$(sed -n 's/^p=//p' "$work/keys")"
ky="$(sed -n 's/^Ky=//p' "$work/keys")"
[ "$("$cli" mul "$p" "$a" "$gx" "$gy" "$k")" = "$kx $ky" ] || fail "mul k*G is not K"

# encrypt-file and decrypt-file between any two paths, owner-only output.
printf 'key\377one\000' >"$work/plain"
"$cli" encrypt-file "$work/keys" "$work/plain" "$work/cipher" --seed 7 || fail "encrypt-file"
"$cli" decrypt-file "$work/keys" "$work/cipher" "$work/back" || fail "decrypt-file"
cmp -s "$work/plain" "$work/back" || fail "decrypt-file does not give the message back"
[ "$(stat -c %a "$work/cipher")" = "600" ] || fail "encrypted file mode $(stat -c %a "$work/cipher")"
head -c 37 /dev/urandom >"$work/damaged"
"$cli" decrypt-file "$work/keys" "$work/damaged" "$work/back2" || fail "damaged file"

# OUT naming IN or KEYSET is refused before either is emptied.
cp "$work/plain" "$work/same"
expect_status 2 encrypt-file "$work/keys" "$work/same" "$work/same"
cmp -s "$work/plain" "$work/same" || fail "encrypt-file onto its input lost the input"
cp "$work/cipher" "$work/same"
expect_status 2 decrypt-file "$work/keys" "$work/same" "$work/same"
cmp -s "$work/cipher" "$work/same" || fail "decrypt-file onto its input lost the input"
cp "$work/keys" "$work/keys2"
expect_status 2 encrypt-file "$work/keys2" "$work/plain" "$work/keys2"
cmp -s "$work/keys" "$work/keys2" || fail "encrypt-file onto the key set lost the key set"

# Usage errors exit 2.
expect_status 2
expect_status 2 frobnicate
expect_status 2 keygen --seed banana
expect_status 2 keygen --seed 4294967296
expect_status 2 keygen extra
expect_status 2 show
expect_status 2 mul 97 2 3 6
expect_status 2 mul 97 2 3 six 3
expect_status 2 mul 97 -2 3 6 3
expect_status 2 mul 1 2 0 0 3
expect_status 2 mul 91 2 1 5 3     # 91 = 7 * 13: no field
expect_status 2 add 91 2 1 5 8 9   # dx = 7 has no inverse: not the point at infinity
expect_status 2 add 97 2 3 6 17 100
expect_status 2 encrypt-file "$work/keys" "$work/plain"
expect_status 2 decrypt-file "$work/keys" "$work/cipher" "$work/x" --seed 3
expect_status 0 --help

# Missing, malformed and unwritable files exit 1.
expect_status 1 show "$work/missing"
printf 'Gx=1\nGy=2\n' >"$work/short"
expect_status 1 show "$work/short"
sed 's/^p=.*/p=12x/' "$work/keys" >"$work/badp"
expect_status 1 show "$work/badp"
expect_status 1 encrypt-file "$work/keys" "$work/missing" "$work/out2"
[ -e "$work/out2" ] && fail "encrypt-file created its output without an input"
expect_status 1 encrypt-file "$work/keys" "$work/plain" "$work/no/such/dir/out"
expect_status 1 decrypt-file "$work/keys" "$work/missing" "$work/out3"
expect_status 1 decrypt-file "$work/missing" "$work/cipher" "$work/out3"

[ "$failures" -eq 0 ] && echo "all velantrix-cli checks passed"
exit $(( failures > 0 ))
