#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project opens with its licence, as an SPDX line in its header
# comment (after a #! line). Without arguments it adds the line where it is missing; with
# --check it fails naming the files that lack it (a ctest test runs it).
set -euo pipefail
cd "$(dirname "$0")/.."
tag="SPDX-License-Identifier: GPL-3.0-or-later"
missing=()
while IFS= read -r file; do
  head -n 3 "$file" | grep -q "$tag" && continue
  missing+=("$file")
done < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' '*.js' '*.mjs' '*.cmake' '*.sh' '*.css' 'data/kestrand.1.in' '*.cmake.in' \
  'CMakeLists.txt' 'Makefile' '.ci/run' ':!:node_modules' | grep -v -E '^fuzz/corpus/' | sort -u)
if [ "${1:-}" = --check ]; then
  [ ${#missing[@]} -eq 0 ] || { printf '%s\n' "${missing[@]}" >&2; echo "licence lines: these files lack \"$tag\"" >&2; exit 1; }
  exit 0
fi
for file in "${missing[@]}"; do
  case $file in
    *.cpp|*.h|*.js|*.mjs) line="// $tag" ;;
    *.css) line="/* $tag */" ;;
    *.1.in) line=".\\\" $tag" ;;
    *) line="# $tag" ;;
  esac
  # Rewritten in place, so the file keeps its mode.
  if head -n 1 "$file" | grep -q '^#!'; then
    text=$({ head -n 1 "$file"; printf '%s\n' "$line"; tail -n +2 "$file"; })
  else
    text=$({ printf '%s\n' "$line"; cat "$file"; })
  fi
  printf '%s\n' "$text" >"$file"
done
