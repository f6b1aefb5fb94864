#!/usr/bin/env bash
# The AppStream metainfo passes appstreamcli validate --no-net --strict (no
# errors, warnings or info hints; pedantic hints allowed) and says what the
# package holds: the desktop entry's id, both programs, the version, a Chinese
# and an English summary and description; and it names no address on the
# network (no homepage, contact or screenshot we do not have).
set -u
metainfo="$1"
desktop="$2"
version="$3"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

command -v appstreamcli >/dev/null || { echo "FAIL: appstreamcli is missing (appstream)"; exit 1; }
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate --no-net --strict"

id="$(basename "$desktop" .desktop)"
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "metainfo file name $(basename "$metainfo")"
has() { grep -qF -- "$1" "$metainfo" || fail "metainfo lacks $1"; }
has "<id>$id</id>"
has "<launchable type=\"desktop-id\">$id.desktop</launchable>"
has "<binary>velantrix</binary>"
has "<binary>velantrix-cli</binary>"
has "<release version=\"$version\""
has '<summary xml:lang="zh_CN">'
has '<p xml:lang="zh_CN">'
has '<content_rating type="oars-1.1"'
has '<metadata_license>CC0-1.0</metadata_license>'
[ "$(grep -c '<summary>' "$metainfo")" -eq 1 ] || fail "no English summary"
if grep -nE 'https?://|@|<screenshot|<url ' "$metainfo"; then fail "metainfo names an address"; fi

[ "$failures" -eq 0 ] && echo "metainfo: ok"
exit $((failures > 0))
