#!/usr/bin/env bash
# Runs the built velantrix-cli: keygen, show, mul, add, the file commands, and
# a table of bad invocations with their exit status (2 a usage error, 1 a file
# that cannot be used or a result that is not what was asked) and message.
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
# 5 * 2^157 * (3, 6) is the point at infinity: the program's result, then status 1.
[ "$("$cli" mul 97 2 3 6 5 2>/dev/null)" = "80 87" ] || fail "mul meeting infinity does not print the result"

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
printf 'not a file that encrypt-file wrote' >"$work/damaged"
expect_status 1 decrypt-file "$work/keys" "$work/damaged" "$work/back2"
grep -qE 'decrypt-file: [0-9]+ of [0-9]+ groups did not decrypt' "$work/err" || fail "damaged file: $(cat "$work/err")"
[ ! -e "$work/back2" ] || fail "decrypt-file of a file of which no group decrypts made OUT"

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

# '-' is standard input or output, for the key set too.
"$cli" encrypt-file "$work/keys" - - --seed 7 <"$work/plain" >"$work/cipher-" || fail "encrypt-file - -"
cmp -s "$work/cipher" "$work/cipher-" || fail "encrypt-file - - differs from encrypt-file between paths"
"$cli" decrypt-file - "$work/cipher" - <"$work/keys" | cmp -s - "$work/plain" || fail "decrypt-file - IN -"
[ "$("$cli" show - <"$work/keys")" = "$(cat "$work/show")" ] || fail "show -"

# keygen --out: owner-only, not over an existing file unless --force.
"$cli" keygen --seed 42 --out "$work/out-keys" || fail "keygen --out"
cmp -s "$work/keys" "$work/out-keys" || fail "keygen --out wrote another key set than stdout"
[ "$(stat -c %a "$work/out-keys")" = "600" ] || fail "keygen --out mode $(stat -c %a "$work/out-keys")"
chmod 644 "$work/out-keys"
expect_status 1 keygen --seed 43 --out "$work/out-keys"
cmp -s "$work/keys" "$work/out-keys" || fail "keygen --out replaced a file without --force"
"$cli" keygen --seed 43 --out "$work/out-keys" --force || fail "keygen --out --force"
"$cli" keygen --seed 43 | cmp -s - "$work/out-keys" || fail "keygen --force did not replace the file"
[ "$(stat -c %a "$work/out-keys")" = "600" ] || fail "keygen --force left mode $(stat -c %a "$work/out-keys")"

# Key sets that the checks refuse: one line changed each.
keyset() { sed "s/^$1=.*/$1=$2/" "$work/keys" >"$work/ks-$3"; }
keyset p 1606938044258990275541962092341162602522202993782792835301376 composite   # 2^200
keyset p 22 p22
keyset k 1461501637330902918203684832716283019655932542976 longk                    # 2^160
keyset Gx "$p" gxp
keyset Ky 1 notkg
keyset Kx 12x notdecimal
keyset b "$(printf '9%.0s' $(seq 5000))" longb
sed '/^a=/d' "$work/keys" >"$work/ks-noa"
sed '/^a=/p' "$work/keys" >"$work/ks-twoa"
tac "$work/keys" >"$work/ks-reversed"
printf 'Gx=3\nGy=6\nk=5\na=2\nb=3\nKx=80\nKy=87\np=97\n' >"$work/ks-p97"  # consistent: K = 5*G over GF(97)
"$cli" show "$work/ks-reversed" >/dev/null || fail "show takes the lines in any order"

huge="$(printf '7%.0s' $(seq 5000))"
mkdir "$work/dir"

# Bad invocations: status|part of the message|arguments (as shell words).
cases=(
  "2|no command given|"
  "2|unknown command 'frobnicate'|frobnicate"
  "2|unknown option '--frobnicate'|--frobnicate"
  "2|--seed is given more than once|keygen --seed 1 --seed 2"
  "2|--seed takes a decimal from 0 to 4294967295|keygen --seed banana"
  "2|--seed takes a decimal from 0 to 4294967295|keygen --seed 4294967296"
  "2|--seed needs a value|keygen --seed"
  "2|unexpected argument 'extra'|keygen extra"
  "2|--force requires --out|keygen --force"
  "2|KEYSET is required|show"
  "2|K is required|mul 97 2 3 6"
  "2|unknown option '--fast'|mul 97 2 3 6 3 --fast"
  "2|Y is not a non-negative decimal integer: 'six'|mul 97 2 3 six 3"
  "2|A is not a non-negative decimal integer: '-2'|mul 97 -2 3 6 3"
  "2|K has 5000 digits; at most 4096|mul 97 2 3 6 \$huge"
  "2|P must be a prime|mul 1 2 0 0 3"
  "2|P must be a prime|mul 91 2 1 5 3"
  "2|P must be a prime|add 91 2 1 5 8 9"
  "2|Y2 must be below P|add 97 2 3 6 17 100"
  "2|OUT is required|encrypt-file \$work/keys \$work/plain"
  "2|unknown option '--seed'|decrypt-file \$work/keys \$work/cipher \$work/x --seed 3"
  "2|KEYSET and IN cannot both be standard input|encrypt-file - - \$work/x"
  "1|cannot open key set file '\$work/missing': no such file|show \$work/missing"
  "1|cannot read key set file '\$work/dir': is a directory|show \$work/dir"
  "1|line 3: expected name=decimal|show \$work/short-bad"
  "1|no line a=decimal|show \$work/ks-noa"
  "1|line 5 (a): a is given twice, first on line 4|show \$work/ks-twoa"
  "1|line 6 (Kx): Kx is not a non-negative decimal integer: '12x'|show \$work/ks-notdecimal"
  "1|line 5 (b): b has 5000 digits; at most 4096|show \$work/ks-longb"
  "1|line 8 (p): p is not a prime|show \$work/ks-composite"
  "1|line 8 (p): p has 5 bits; at least 169|encrypt-file \$work/ks-p22 \$work/plain \$work/x"
  "1|line 8 (p): p has 7 bits; at least 169|decrypt-file \$work/ks-p97 \$work/cipher \$work/x"
  "1|line 3 (k): k has 161 bits; at most 160|show \$work/ks-longk"
  "1|line 1 (Gx): Gx must be below p|show \$work/ks-gxp"
  "1|lines 6 and 7 (Kx, Ky): the public key is not k*G|show \$work/ks-notkg"
  "1|cannot open '\$work/missing': no such file|encrypt-file \$work/keys \$work/missing \$work/out2"
  "1|cannot read '\$work/dir': is a directory|encrypt-file \$work/keys \$work/dir \$work/out2"
  "1|cannot create '\$work/no/such/dir/out': no such file|encrypt-file \$work/keys \$work/plain \$work/no/such/dir/out"
  "1|cannot create '\$work/dir': is a directory|decrypt-file \$work/keys \$work/cipher \$work/dir"
  "1|cannot open '\$work/missing': no such file|decrypt-file \$work/keys \$work/missing \$work/out3"
  "1|cannot open key set file '\$work/missing': no such file|decrypt-file \$work/missing \$work/cipher \$work/out3"
  "1|'\$work/out-keys' exists; --force replaces it|keygen --out \$work/out-keys"
  "1|failed to write '/dev/full': disk full|decrypt-file \$work/keys \$work/cipher /dev/full"
  "1|failed to write '/dev/full': disk full|encrypt-file \$work/keys \$work/plain /dev/full"
  "1|failed to write standard output: disk full|encrypt-file \$work/keys \$work/plain - >/dev/full"
  "1|the addition at position 2 had no value|mul 97 2 3 6 5"
  "1|failed to write '/dev/full': disk full|keygen --out /dev/full --force"
  "1|1 of 1 groups did not decrypt to a piece with its end marker|decrypt-file \$work/keys43 \$work/cipher \$work/y"
  "2|KEYHEX is empty|des-encrypt '' 00"
  "2|DATAHEX is empty|des-encrypt 3132333435363738 ''"
  "2|KEYHEX is empty|des-decrypt '' ''"
)
"$cli" keygen --seed 43 >"$work/keys43"
printf 'Gx=1\nGy=2\nbanana\n' >"$work/short-bad"
for case in "${cases[@]}"; do
  IFS='|' read -r want part words <<<"$case"
  part="$(eval "printf '%s' \"$part\"")"
  eval "\"\$cli\" $words" >"$work/out" 2>"$work/err"
  got=$?
  shown="velantrix-cli ${words:0:80}"
  [ "$got" -eq "$want" ] || fail "'$shown' exited $got, expected $want: $(head -c 300 "$work/err")"
  grep -qF -- "$part" "$work/err" || fail "'$shown' does not say '$part': $(head -c 300 "$work/err")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "'$shown' wrote $(wc -l <"$work/err") lines on stderr"
  [ "$(wc -c <"$work/err")" -lt 400 ] || fail "'$shown' wrote $(wc -c <"$work/err") bytes on stderr"
  if [ "$want" -eq 2 ]; then
    command="$(printf '%s' "$words" | cut -d' ' -f1)"
    "$cli" "$command" --help >/dev/null 2>&1 || command=""
    pointer="see 'velantrix-cli${command:+ $command} --help'"
    grep -qF -- "$pointer" "$work/err" || fail "'$shown' does not say \"$pointer\""
  fi
done
if [ "$(id -u)" -ne 0 ]; then  # root reads and writes any file
  cp "$work/keys" "$work/locked" && chmod 000 "$work/locked"
  expect_status 1 show "$work/locked"
  grep -qF "permission denied" "$work/err" || fail "show of a mode 000 file: $(cat "$work/err")"
  mkdir "$work/closed" && chmod 500 "$work/closed"
  denied="$work/closed/out"
elif ! touch /sys/velantrix-probe 2>&1 | grep -q 'Permission denied'; then
  denied=""  # nowhere to be refused
else
  denied=/sys/velantrix-out  # sysfs refuses new files even to root
fi
if [ -n "$denied" ]; then
  expect_status 1 encrypt-file "$work/keys" "$work/plain" "$denied"
  grep -qF "cannot create '$denied': permission denied" "$work/err" || fail "OUT refused: $(cat "$work/err")"
fi
[ -e "$work/out-keys" ] || fail "keygen --out /dev/full --force touched another file"
[ -e "$work/out2" ] && fail "encrypt-file created its output without an input"
[ -e "$work/x" ] && fail "a refused key set left an output file"

# Help and version: each command's help has an example.
expect_status 0 --help
expect_status 0 --version
grep -qE '^velantrix-cli [0-9]+\.[0-9]+' "$work/out" || fail "--version printed $(cat "$work/out")"
for command in keygen show mul add encrypt-file decrypt-file des-encrypt des-decrypt demo; do
  expect_status 0 "$command" --help
  grep -q "^usage: velantrix-cli $command" "$work/out" || fail "$command --help has no usage line"
  grep -qA1 '^Example' "$work/out" || fail "$command --help has no example"
  "$cli" help "$command" | cmp -s - "$work/out" || fail "help $command is not $command --help"
done

[ "$failures" -eq 0 ] && echo "all velantrix-cli checks passed"
exit $(( failures > 0 ))
