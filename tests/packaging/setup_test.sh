#!/usr/bin/env bash
# scripts/setup as a user without sudo, with packages missing: one line that
# says what to run instead, status 1, and no attempt to install.
set -u
setup=$1
stub=$(mktemp -d)
trap 'rm -rf "$stub"' EXIT
# Only these on the PATH: no sudo, no apt-get; dpkg-query knows no package.
for tool in bash grep; do ln -s "$(command -v "$tool")" "$stub/$tool"; done
printf '#!%s\necho 1000\n' "$(command -v bash)" >"$stub/id"
printf '#!%s\nexit 1\n' "$(command -v bash)" >"$stub/dpkg-query"
chmod +x "$stub/id" "$stub/dpkg-query"

failed=0
for set in run test; do
  status=0
  out=$(PATH=$stub bash "$setup" "$set" 2>&1) || status=$?
  [ "$status" -eq 1 ] || { echo "FAIL: setup $set: status $status, expected 1"; failed=1; }
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "FAIL: setup $set: more than one line"; failed=1; }
  [[ "$out" == *"su -c 'bash scripts/setup $set'"* ]] || { echo "FAIL: setup $set: no su -c hint"; failed=1; }
  [[ "$out" == *"libtommath-dev"* ]] || { echo "FAIL: setup $set: does not name the packages"; failed=1; }
  [ "$failed" -eq 0 ] || echo "$out"
done
[ "$failed" -eq 0 ] && echo "setup: ok"
exit "$failed"
