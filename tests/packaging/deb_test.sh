#!/usr/bin/env bash
# cpack -G DEB from the default build into a temporary directory: the package
# holds both programs stripped, the desktop entry, the metainfo, the icons, the
# manual pages, the copyright file and changelog; its Depends is computed from
# the shared libraries (Qt 6, libtommath); lintian reports no errors (its
# warnings and notes are printed).
set -u
cpack="$1"
config="$2"
version="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for tool in dpkg-deb dpkg-shlibdeps lintian file readelf; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done

"$cpack" --config "$config" -G DEB -B "$work/out" >"$work/log" 2>&1 || { cat "$work/log"; echo "FAIL: cpack"; exit 1; }
shopt -s nullglob
debs=("$work"/out/*.deb)
[ "${#debs[@]}" -eq 1 ] || { echo "FAIL: cpack made ${#debs[@]} packages"; exit 1; }
deb="${debs[0]}"
arch="$(dpkg --print-architecture)"
[ "$(basename "$deb")" = "velantrix_${version}-1_${arch}.deb" ] || fail "package file $(basename "$deb")"

# The control fields.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = velantrix ] || fail "Package: $(field Package)"
[ "$(field Version)" = "${version}-1" ] || fail "Version: $(field Version)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[[ "$(field Maintainer)" == *"<dev@velantrix.org>" ]] || fail "Maintainer: $(field Maintainer)"
depends="$(field Depends)"
for library in libqt6core6 libqt6gui6 libqt6widgets6 libtommath1 libc6; do
  [[ ", $depends," == *", $library "* ]] || fail "Depends lacks $library: $depends"
done
dpkg-deb --info "$deb" | grep -q '^ Description: ' || fail "no Description"

# The files.
dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/contents"
expected=(
  /usr/bin/velantrix
  /usr/bin/velantrix-cli
  /usr/share/applications/org.velantrix.Velantrix.desktop
  /usr/share/metainfo/org.velantrix.Velantrix.metainfo.xml
  /usr/share/man/man1/velantrix.1.gz
  /usr/share/man/man1/velantrix-cli.1.gz
  /usr/share/doc/velantrix/copyright
  /usr/share/doc/velantrix/changelog.Debian.gz
)
for size in 16 32 48 64 128 256; do expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/velantrix.png"); done
for path in "${expected[@]}"; do
  grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done
grep -v '^/usr' "$work/contents" | grep -v '^/$' | grep -q . && fail "files outside /usr: $(grep -v '^/usr' "$work/contents" | grep -v '^/$')"

# Stripped programs that run.
dpkg-deb --extract "$deb" "$work/root"
for program in velantrix velantrix-cli; do
  binary="$work/root/usr/bin/$program"
  [ -f "$binary" ] || continue
  file --brief "$binary" | grep -q ', stripped' || fail "$program is not stripped: $(file --brief "$binary")"
  readelf --section-headers --wide "$binary" | grep -qF '.symtab' && fail "$program keeps its symbol table"
  readelf --dynamic "$binary" | grep -qE 'FLAGS.*BIND_NOW|FLAGS_1.*NOW' || fail "$program is not linked -z now"
  readelf --program-headers "$binary" | grep -qF GNU_RELRO || fail "$program has no relro segment"
  readelf --file-header "$binary" | grep -qF 'DYN (Position-Independent Executable' || fail "$program is not PIE"
  readelf --dyn-syms --wide "$binary" | grep -qE '__[a-z_]+_chk' || fail "$program calls no fortified function"
done
[ -x "$work/root/usr/bin/velantrix-cli" ] &&
  { "$work/root/usr/bin/velantrix-cli" keygen --seed 1 | grep -q '^p=[0-9]' || fail "the packaged velantrix-cli does not run"; }

# lintian: no errors, no warning but the one a first upload gets, none of the
# hardening tags, no section a stripped program should not keep.
lintian --display-info --tag-display-limit 0 "$deb" >"$work/lintian" 2>"$work/lintian.err"
echo "lintian says:"
grep -E '^[EWIP]: ' "$work/lintian" || echo "(nothing)"
grep -v 'running with root privileges' "$work/lintian.err"
grep -q '^E: ' "$work/lintian" && fail "lintian reports errors"
grep '^W: ' "$work/lintian" | grep -v ' initial-upload-closes-no-bugs ' | grep -q . && fail "lintian warns"
grep -E ' (hardening-[a-z-]+|binary-has-unneeded-section) ' "$work/lintian" && fail "lintian: not hardened as a Debian package"
grep -qi 'error' "$work/lintian.err" && fail "lintian failed"

[ "$failures" -eq 0 ] && echo "deb: ok"
exit $((failures > 0))
