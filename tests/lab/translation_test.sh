#!/usr/bin/env bash
# Every text of the Lab has its English: lupdate, run on the sources into a
# copy of the translation file, finds nothing new and nothing unfinished.
# Usage: translation_test.sh LUPDATE SOURCE-ROOT
set -euo pipefail
lupdate=$1 root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/lab/translations/velantrix-lab_en.ts" "$work/en.ts"
(cd "$root" && "$lupdate" -silent -no-obsolete -locations none lab -ts "$work/en.ts")
if grep -B2 'type="unfinished"' "$work/en.ts"; then
  echo "FAIL: texts above have no English in lab/translations/velantrix-lab_en.ts (run lupdate, then translate)"
  exit 1
fi
echo "every text of the Lab has its English"
