#!/usr/bin/env bash
# The manual pages render without a warning, as man-db (and so lintian) and
# groff render them, their compressed copies are the pages, and
# velantrix-cli(1) shows every command of `velantrix-cli --help` with the
# arguments it lists, in the synopsis and in COMMANDS, and every option.
set -u
man_dir="$1"
cli="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for tool in man groff; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (man-db)"; exit 1; }
done
export LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80

for page in velantrix.1 velantrix-cli.1; do
  src="$man_dir/$page"
  [ -f "$src" ] || { fail "$src is missing"; continue; }
  man --warnings -E UTF-8 -l -Tutf8 -Z "$src" >/dev/null 2>"$work/err" || fail "man -l $page failed"
  [ -s "$work/err" ] && fail "man --warnings $page: $(cat "$work/err")"
  groff -k -man -Tutf8 -ww -z "$src" 2>"$work/err" || fail "groff $page failed"
  [ -s "$work/err" ] && fail "groff -ww $page: $(cat "$work/err")"
  gzip -dc "$src.gz" | cmp -s - "$src" || fail "$page.gz is not $page"
  for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" "SEE ALSO"; do
    grep -qx "\.SH \"\?$section\"\?" "$src" || fail "$page has no $section section"
  done
done

# The CLI page as text, unformatted, on lines long enough not to wrap.
groff -k -man -Tutf8 -P-cbou -rLL=250n "$man_dir/velantrix-cli.1" 2>/dev/null |
  sed -e 's/^ *//' -e 's/  */ /g' >"$work/page"
section() { awk -v s="$1" '/^[A-Z][A-Z ]*$/ { on = ($0 == s); next } on' "$work/page"; }
section SYNOPSIS >"$work/synopsis"
section COMMANDS >"$work/commands"
section "EXIT STATUS" >"$work/status"

"$cli" --help >"$work/usage" || fail "velantrix-cli --help failed"
commands=0
# A command line of the usage: two spaces, the command, its arguments; two or
# more spaces before the description, if any.
while IFS= read -r line; do
  signature="$(printf '%s\n' "$line" | sed -e 's/^  //' -e 's/   *.*$//')"
  name="${signature%% *}"
  commands=$((commands + 1))
  grep -qxF "velantrix-cli $signature" "$work/synopsis" || fail "SYNOPSIS lacks 'velantrix-cli $signature'"
  # A tag shorter than the indent shares its line with the text.
  awk -v s="$signature" '$0 == s || index($0, s " ") == 1 { found = 1 } END { exit !found }' "$work/commands" ||
    fail "COMMANDS lacks '$signature'"
  grep -qw -- "$name" "$work/page" || fail "the page does not name $name"
done < <(grep -E '^  [a-z][a-z0-9-]*( |$)' "$work/usage")
[ "$commands" -ge 9 ] || fail "found $commands commands in the usage text"

for option in $(grep -oE -- '--[a-z][a-z-]*' "$work/usage" | sort -u); do
  grep -qF -- "$option" "$work/commands" || fail "COMMANDS does not describe $option"
done
for status in 0 1 2; do
  grep -qx "$status .*" "$work/status" || fail "EXIT STATUS lacks $status"
done

[ "$failures" -eq 0 ] && echo "manual pages: ok ($commands commands)"
exit $((failures > 0))
