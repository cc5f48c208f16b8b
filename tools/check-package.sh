#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package as a distribution reviews it. Two clean clones of HEAD, in folders of
# different names, each build the .deb with nothing set by hand; the two must be the same
# byte for byte, and lintian, hardening-check and the AppStream validator must find nothing.
# Uncommitted changes are not in the clones: commit first.
set -euo pipefail
jobs=${1:-$(nproc)}
top=$(git rev-parse --show-toplevel)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }

builds=(one second-place)
for name in "${builds[@]}"; do
  git clone -q --no-hardlinks "$top" "$scratch/$name"
  (cd "$scratch/$name" && env -u SOURCE_DATE_EPOCH make deb JOBS=$(( (jobs + 1) / 2 )) >"$scratch/$name.log" 2>&1) &
done
for name in "${builds[@]}"; do
  wait -n || { tail -30 "$scratch"/*.log >&2; fail "make deb failed"; }
done
debs=()
for name in "${builds[@]}"; do
  debs+=("$(ls "$scratch/$name"/build-deb/kestrand_*.deb)")
done
cmp -s "${debs[0]}" "${debs[1]}" || {
  for deb in "${debs[@]}"; do dpkg-deb -c "$deb" >"$deb.list"; done
  diff "${debs[0]}.list" "${debs[1]}.list" >&2 || true
  fail "two builds of one commit gave different packages"
}
package=${debs[0]}

lintian --fail-on error,warning --tag-display-limit 0 "$package" >"$scratch/lintian.log" 2>&1 \
  || { cat "$scratch/lintian.log" >&2; fail "lintian complains about $(basename "$package")"; }

contents=$scratch/contents
dpkg-deb -x "$package" "$contents"
while IFS= read -r -d '' binary; do
  file -b "$binary" | grep -q '^ELF' || continue
  hardening-check --nocfprotection --quiet "$binary" || fail "hardening-check: ${binary#$contents}"
done < <(find "$contents" -type f -print0)
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml >/dev/null \
  || fail "the AppStream file is not valid"
[ "$(dpkg-deb -f "$package" Recommends)" = cups-client ] || fail "Recommends is not cups-client"
echo "package check: $(basename "$package") is reproducible and clean"
