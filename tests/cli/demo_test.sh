#!/usr/bin/env bash
# Runs "velantrix-cli demo" under a fresh drive C: and checks that what it
# encrypts comes back: the text, both keys (printed and in the files), and the
# key distribution message built from the standard test's own digits. Then
# where demo works: --drive DIR before $VELANTRIX_DRIVE_C, and without either
# a temporary directory that it prints and removes, the program's own drive C:
# left as it was.
set -euo pipefail
cli=$1
drive=$(mktemp -d)
trap 'rm -rf "$drive"' EXIT
export VELANTRIX_DRIVE_C=$drive

out=$("$cli" demo)
[[ $(head -n1 <<<"$out") == "drive C: $drive" ]] || fail "demo does not print its drive C: first"
field() {
  local line
  while IFS= read -r line; do
    if [[ $line == "$1: "* ]]; then printf '%s\n' "${line#"$1: "}"; return; fi
  done <<<"$out"
}
fail() { printf 'FAIL: %s\n---\n%s\n' "$1" "$out" >&2; exit 1; }

key1=$(field '请输入密钥1')
key2=$(field '请输入密钥2')
plain=$(field '需要加密内容' | sed 's/ ([0-9]* 字节)$//')
[[ ${#key1} -eq 8 && ${#key2} -eq 8 && -n $plain ]] || fail "sample keys and text"

hex=$(field '3Des加密后内容')
[[ $hex =~ ^[0-9a-f]{510}$ ]] || fail "3DES hex is not 510 lowercase digits"
[[ $(field '3Des解密后内容') == "$plain" ]] || fail "text did not come back"

[[ $(field "ECC加密密钥1内容 ($drive/jiamides.dat)") =~ ^([0-9a-f]{2})+$ ]] || fail "key 1 record"
[[ $(field "ECC加密密钥2内容 ($drive/jiami1des.dat)") =~ ^([0-9a-f]{2})+$ ]] || fail "key 2 record"
[[ $(field "ECC解密密钥1内容 ($drive/jiemijiamides.dat)") == "$key1" ]] || fail "key 1 did not come back"
[[ $(field "ECC解密密钥2内容 ($drive/jiemi1jiami1des.dat)") == "$key2" ]] || fail "key 2 did not come back"
[[ $(cat "$drive/jiemijiamides.dat") == "$key1" ]] || fail "key 1 file"
[[ $(cat "$drive/jiemi1jiami1des.dat") == "$key2" ]] || fail "key 2 file"
[[ $(stat -c %a "$drive/jiamides.dat") == 600 ]] || fail "record file not owner-only"

k=$(field '私约K' | tr -d ' ')
x=$(field '公约X坐标' | tr -d ' ')
y=$(field '公约Y坐标' | tr -d ' ')
[[ -n $k && -n $x && -n $y ]] || fail "standard test digits"
expected="传输用户李四公钥至用户张三 : 公钥X坐标为:$x,公钥Y坐标为:$y ;传输用户李四私钥: $k"
printf '%s\n' "$out" | grep -qxF -- "$expected" || fail "key distribution message"
# --drive DIR wins over the variable.
given=$drive/given
out=$("$cli" demo --drive "$given")
[[ $(head -n1 <<<"$out") == "drive C: $given" ]] || fail "demo --drive does not print DIR"
[[ $(cat "$given/jiemi1jiami1des.dat") == "$key2" ]] || fail "demo --drive did not write its key files in DIR"

# Neither: a temporary directory, removed at the end; the program's drive C:
# (under XDG_DATA_HOME here) keeps its key files.
unset VELANTRIX_DRIVE_C
export XDG_DATA_HOME=$drive/data TMPDIR=$drive/tmp
own=$XDG_DATA_HOME/velantrix/drive_c
mkdir -p "$own" "$TMPDIR"
printf 'the dialog key' >"$own/des.dat"
printf 'the dialog record' >"$own/jiamides.dat"
out=$("$cli" demo)
first=$(head -n1 <<<"$out")
[[ $first =~ ^"drive C: $TMPDIR/velantrix-demo-"[A-Za-z0-9]+" (temporary, removed at the end)"$ ]] ||
  fail "demo without a drive does not print a temporary directory: $first"
used=${first#drive C: }
used=${used% (temporary*}
[[ ! -e $used ]] || fail "demo left its temporary directory $used"
[[ -z $(ls -A "$TMPDIR") ]] || fail "demo left files in TMPDIR: $(ls -A "$TMPDIR")"
[[ $(cat "$own/des.dat") == 'the dialog key' && $(cat "$own/jiamides.dat") == 'the dialog record' ]] ||
  fail "demo overwrote the key files of the program's drive C:"
[[ $(ls "$own") == $'des.dat\njiamides.dat' ]] || fail "demo wrote into the program's drive C:: $(ls "$own")"
echo "demo ok"
