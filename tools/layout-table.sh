#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's Layout table, made from the first line of each folder's README.md
# ("# PATH: what it is"): every folder of src/ that holds code, and the top folders. Without
# arguments it writes the table into README.md; with --check it fails when README.md's table
# is not that one, or a folder lacks its README or that first line (a ctest test runs it).
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "layout table: $*" >&2; exit 1; }

folders() {
  find src -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.js' -o -name '*.cmake' \) -printf '%h\n'
  printf '%s\n' bench data docs fuzz packaging tests tools
}

table() {
  echo "| Folder | What it holds |"
  echo "|---|---|"
  folders | sort -u | while read -r folder; do
    [ -f "$folder/README.md" ] || fail "$folder has no README.md"
    first=$(head -n 1 "$folder/README.md")
    what=${first#"# $folder: "}
    [ "$what" != "$first" ] && [ -n "$what" ] || fail "$folder/README.md does not begin \"# $folder: what it is\""
    echo "| \`$folder/\` | $what |"
  done
}

made=$(table)
current=$(awk '/^## Layout$/ { inside = 1; next } inside && /^\|/ { print; seen = 1; next } seen { exit }' README.md)
if [ "${1:-}" = --check ]; then
  [ "$made" = "$current" ] || { diff <(echo "$current") <(echo "$made") >&2; fail "README.md's Layout table is stale: run tools/layout-table.sh"; }
  exit 0
fi
awk -v table="$made" '
  /^## Layout$/ { print; print ""; print table; inside = 1; next }
  inside && (/^\|/ || (/^$/ && !done)) { if (/^\|/) done = 1; next }
  { inside = 0; print }
' README.md >README.md.new
mv README.md.new README.md
