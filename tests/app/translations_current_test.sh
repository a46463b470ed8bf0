#!/usr/bin/env bash
# The .ts files are what updating them from the sources writes: lupdate is run, as the
# update_translations target runs it, over a copy of the sources and of the .ts files laid out
# as in the tree (so that every location reads the same), and each copy must come out as the
# committed file is. A message added, changed or moved in the sources without the update fails.
#
# Usage: translations_current_test.sh LUPDATE SOURCE_DIR SOURCES_LIST
#   SOURCES_LIST holds the translated sources, one path a line, relative to SOURCE_DIR.
set -uo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 LUPDATE SOURCE_DIR SOURCES_LIST" >&2
  exit 2
fi
lupdate=$1
source_dir=$2
sources_list=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sources=()
while IFS= read -r path; do
  [ -n "$path" ] || continue
  mkdir -p "$work/tree/$(dirname "$path")"
  cp "$source_dir/$path" "$work/tree/$path"
  sources+=("\"$work/tree/$path\"")
done <"$sources_list"
mkdir -p "$work/tree/translations"
translations=()
for ts in "$source_dir"/translations/brenvik_*.ts; do
  cp "$ts" "$work/tree/translations/"
  translations+=("\"$work/tree/translations/$(basename "$ts")\"")
done

join() {
  local IFS=,
  echo "$*"
}
cat >"$work/project.json" <<JSON
{
  "projectFile": "$work/tree/app/CMakeLists.txt",
  "includePaths": [ "$work/tree" ],
  "sources": [ $(join "${sources[@]}") ],
  "translations": [ $(join "${translations[@]}") ]
}
JSON

if ! "$lupdate" -silent -project "$work/project.json" >"$work/lupdate.log" 2>&1; then
  cat "$work/lupdate.log"
  echo "FAIL: lupdate did not run"
  exit 1
fi

failures=0
for ts in "$source_dir"/translations/brenvik_*.ts; do
  name=$(basename "$ts")
  if ! diff -u "$ts" "$work/tree/translations/$name" >"$work/diff"; then
    echo "FAIL: translations/$name is not up to date with the sources:"
    head -40 "$work/diff"
    failures=$((failures + 1))
  fi
done
if [ "$failures" -ne 0 ]; then
  echo "Bring them up to date with: cmake --build <build dir> --target update_translations"
  exit 1
fi
echo "every .ts file is up to date"
