#!/bin/sh
# Fails when the English translation lacks a text of the window or of the game's logic, or leaves
# one untranslated: lupdate brings a copy of it up to date, which must come out unchanged.
# Arguments: the lupdate program, the source folder, a scratch folder.
set -eu
lupdate=$1
sources=$2
scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
cp "$sources/ui/translations/gobang_en.ts" "$scratch/"
"$lupdate" "$sources/ui" "$sources/game" -locations none -no-obsolete \
  -ts "$scratch/gobang_en.ts" >/dev/null
if grep -B2 'type="unfinished"' "$scratch/gobang_en.ts"; then
  echo "the texts above have no English translation" >&2
  exit 1
fi
diff -u "$sources/ui/translations/gobang_en.ts" "$scratch/gobang_en.ts"
