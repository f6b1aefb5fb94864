#!/usr/bin/env bash
# Runs the README's command-line examples as written. Every ```sh block that
# follows a line "<!-- checked: cli -->" (blank lines between are allowed) is
# run on its own with bash -euo pipefail in a fresh empty directory and a fresh
# drive C:, with "build/default/cli/velantrix-cli" replaced by the CLI given.
# Any failing command fails the test. The block that runs des-decrypt must set
# key, text and cipher (hex) as it shows them: the test then checks that
# des-decrypt of cipher under key gives back text, zero-filled to whole blocks,
# and that the block's own output shows that line.
# Usage: readme_examples_test.sh VELANTRIX_CLI [README]
set -euo pipefail
cli=$1
readme=${2:-$(dirname "$0")/../../README.md}
[ -x "$cli" ] || { echo "FAIL: no CLI at $cli" >&2; exit 1; }
cli=$(cd "$(dirname "$cli")" && pwd)/$(basename "$cli")  # the blocks run elsewhere
[ -f "$readme" ] || { echo "FAIL: no README at $readme" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The marked blocks, one file each: block-1.sh, block-2.sh, ...
count=0 state=text
while IFS= read -r line || [ -n "$line" ]; do
  case $state in
    text) [[ $line == '<!-- checked: cli -->' ]] && state=marked ;;
    marked)
      if [[ $line == '```sh' ]]; then
        count=$((count + 1))
        : >"$work/block-$count.sh"
        state=block
      elif [[ -n ${line// /} ]]; then
        echo "FAIL: a '<!-- checked: cli -->' mark is not followed by a \`\`\`sh block" >&2
        exit 1
      fi
      ;;
    block)
      if [[ $line == '```' ]]; then
        state=text
      else
        printf '%s\n' "${line//build\/default\/cli\/velantrix-cli/$cli}" >>"$work/block-$count.sh"
      fi
      ;;
  esac
done <"$readme"
[ "$state" != block ] || { echo "FAIL: the last checked block is not closed" >&2; exit 1; }
[ "$count" -gt 0 ] || { echo "FAIL: no block marked '<!-- checked: cli -->' in $readme" >&2; exit 1; }

des_checked=no
for i in $(seq 1 "$count"); do
  block=$work/block-$i.sh
  grep -q "$cli" "$block" || { echo "FAIL: checked block $i does not run build/default/cli/velantrix-cli" >&2; exit 1; }
  dir=$work/run-$i
  mkdir -p "$dir/drive_c"
  runner=$work/runner-$i.sh
  {
    echo 'set -euo pipefail'
    cat "$block"
    if grep -q 'des-decrypt' "$block"; then
      cat <<'CHECK'
back=$("$__cli" des-decrypt "$key" "$cipher")
padded=$text
while [ $(( ${#padded} % 16 )) -ne 0 ] || [ ${#padded} -eq 0 ]; do padded+=00; done
if [ "$back" != "$padded" ]; then
  echo "FAIL: des-decrypt gave $back, not the text $text" >&2
  exit 1
fi
printf '%s\n' "$padded" >"$__expect"
CHECK
    fi
  } >"$runner"
  echo "--- README block $i"
  cat "$block"
  echo "--- output"
  status=0
  (cd "$dir" && __cli=$cli __expect=$work/expect-$i VELANTRIX_DRIVE_C=$dir/drive_c bash "$runner") | tee "$work/output-$i" ||
    status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: README block $i exited with status $status" >&2
    exit 1
  fi
  if [ -f "$work/expect-$i" ]; then
    # What the README's own des-decrypt printed: the text again.
    grep -qxF "$(cat "$work/expect-$i")" "$work/output-$i" || {
      echo "FAIL: README block $i does not print the text back ($(cat "$work/expect-$i"))" >&2
      exit 1
    }
    des_checked=yes
  fi
done
[ "$des_checked" = yes ] || { echo "FAIL: no checked block shows a des-decrypt round trip" >&2; exit 1; }
echo "all $count README blocks ran"
