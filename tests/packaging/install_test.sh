#!/usr/bin/env bash
# cmake --install into a temporary prefix, with and without --strip: both
# programs, the desktop entry, the metainfo, the icons and the manual pages,
# valid where they land; --strip leaves no symbol table in the programs.
set -u
cmake="$1"
build="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

installed=(
  bin/velantrix
  bin/velantrix-cli
  share/applications/org.velantrix.Velantrix.desktop
  share/metainfo/org.velantrix.Velantrix.metainfo.xml
  share/man/man1/velantrix.1.gz
  share/man/man1/velantrix-cli.1.gz
)
for size in 16 32 48 64 128 256; do installed+=("share/icons/hicolor/${size}x${size}/apps/velantrix.png"); done

has_symtab() { readelf --section-headers --wide "$1" | grep -qF '.symtab'; }

for mode in strip plain; do
  prefix="$work/$mode"
  args=(--install "$build" --prefix "$prefix")
  [ "$mode" = strip ] && args+=(--strip)
  "$cmake" "${args[@]}" >"$work/log" 2>&1 || { fail "cmake ${args[*]}"; cat "$work/log"; continue; }
  for file in "${installed[@]}"; do
    [ -f "$prefix/$file" ] || fail "$mode: $file not installed"
  done
  for program in velantrix velantrix-cli; do
    [ -x "$prefix/bin/$program" ] || continue
    if [ "$mode" = strip ]; then
      has_symtab "$prefix/bin/$program" && fail "--strip left a symbol table in $program"
    else
      has_symtab "$prefix/bin/$program" || fail "without --strip $program has no symbol table"
    fi
  done
done

prefix="$work/strip"
if [ -x "$prefix/bin/velantrix-cli" ]; then
  "$prefix/bin/velantrix-cli" --help | grep -q '^usage: velantrix-cli' || fail "installed velantrix-cli --help"
fi
desktop-file-validate "$prefix/share/applications/org.velantrix.Velantrix.desktop" || fail "installed desktop entry"
appstreamcli validate-tree --no-net --strict "$prefix" >"$work/log" 2>&1 || { fail "appstreamcli validate-tree"; cat "$work/log"; }
for page in velantrix velantrix-cli; do
  LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -E UTF-8 -l -Tutf8 -Z "$prefix/share/man/man1/$page.1.gz" \
    >/dev/null 2>"$work/err" || fail "man -l $page.1.gz"
  [ -s "$work/err" ] && fail "man --warnings $page.1.gz: $(cat "$work/err")"
done

[ "$failures" -eq 0 ] && echo "install: ok"
exit $((failures > 0))
