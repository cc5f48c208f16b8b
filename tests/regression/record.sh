#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Records the expected outputs of every case with the kestrand binary given (default
# build/kestrand): run only when a change of behaviour is meant.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:-$here/../../build/kestrand}")
for case in "$here"/cases/*/; do
  work=$(mktemp -d)
  mkdir "$work/c"
  cp "$case/script.txt" "$work/"
  options=""
  [ -f "$case/options.txt" ] && options=$(cat "$case/options.txt")
  status=0
  (cd "$work" && "$binary" --headless --script script.txt --drive C=c --screenshot screen.png \
      --text screen.txt --plane1 plane1.pbm --tones tones.txt $options) || status=$?
  echo "$status" > "$work/status.txt"
  rm -rf "$case/expected" "$work/script.txt"
  rmdir "$work/c" 2>/dev/null || true
  mv "$work" "$case/expected"
  chmod -R u+rwX,go+rX "$case/expected"
done
