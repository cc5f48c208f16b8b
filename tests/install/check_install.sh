#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix, checks what the desktop reads with its own
# validators, and runs the installed program, also after moving the prefix elsewhere.
set -euo pipefail
build=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
fail() { echo "install check: $*" >&2; exit 1; }
# Under make check (KESTRAND_REQUIRE_TOOLS=1) every tool the README's set-up installs must be
# there; elsewhere a missing one skips its part, saying so.
have() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null && continue
    [ "${KESTRAND_REQUIRE_TOOLS:-0}" = 1 ] && fail "needs $tool (tools/install-deps.sh --tests)"
    echo "install check: skipped a part: no $tool" >&2
    return 1
  done
}

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/kestrand lib/kestrand/kestrand-window.so lib/kestrand/kestrand-pages.so \
    share/applications/kestrand.desktop \
    share/mime/packages/kestrand.xml share/thumbnailers/kestrand.thumbnailer \
    share/icons/hicolor/scalable/apps/kestrand.svg share/icons/hicolor/256x256/apps/kestrand.png \
    share/man/man1/kestrand.1.gz share/doc/kestrand/copyright share/doc/kestrand/changelog.Debian.gz \
    share/metainfo/org.kestrand.Kestrand.metainfo.xml; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done

desktop-file-validate "$prefix/share/applications/kestrand.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$prefix/share/metainfo/org.kestrand.Kestrand.metainfo.xml" >"$scratch/as.log" 2>&1 \
  || { cat "$scratch/as.log" >&2; fail "the AppStream file is not valid"; }
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/kestrand.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
grep -q '^Exec=kestrand --desktop %f$' "$prefix/share/applications/kestrand.desktop" || fail "Exec line"
file "$prefix/share/icons/hicolor/256x256/apps/kestrand.png" | grep -q '256 x 256' || fail "icon size"

[ "$("$prefix/bin/kestrand" --version)" = "kestrand $version" ] || fail "--version does not say $version"
# A drawing made by hand: pixel row 1 all set, 20 inches wide.
drawing=$scratch/PLAN.KTR
{ printf 'KT2'; printf '\x3f\x01\x01\x03\x50\xff'; for _ in $(seq 104); do printf '\x03\xff\x00'; done
  printf '\x03\x78\x00  20"    HAND'; } >"$drawing"
"$prefix/bin/kestrand" --thumbnail 128 "$drawing" "$scratch/thumb.png" || fail "--thumbnail failed"
file "$scratch/thumb.png" | grep -q '128 x 96' || fail "the thumbnail is not 128 x 96"

# Moved elsewhere, the program still finds its window module: without a display it gets as
# far as asking for a window.
mv "$prefix" "$scratch/moved"
output=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 timeout 20 "$scratch/moved/bin/kestrand" 2>&1 || true)
case $output in
  *"cannot open a window"*) ;;
  *) fail "the moved install did not reach its window module: $output" ;;
esac
# and its page module: a PDF of the drawing.
"$scratch/moved/bin/kestrand" --export-filename "$scratch/plan.pdf" "$drawing" || fail "the moved install cannot convert"
head -c 5 "$scratch/plan.pdf" | grep -q '%PDF-' || fail "the moved install wrote no PDF"
mv "$scratch/moved" "$prefix"

# The MIME type through this prefix's database, by name and by the KT2 at its start.
if have update-mime-database gio; then
  update-mime-database "$prefix/share/mime" 2>/dev/null
  cp "$drawing" "$scratch/plan.ktr"
  cp "$drawing" "$scratch/drawing.bin"
  for probe in "$drawing" "$scratch/plan.ktr" "$scratch/drawing.bin"; do
    type=$(XDG_DATA_HOME=$scratch/none XDG_DATA_DIRS=$prefix/share gio info -a standard::content-type "$probe" |
      sed -n 's/.*standard::content-type: //p')
    [ "$type" = application/x-kestrand-drawing ] || fail "$(basename "$probe") reads as $type"
  done
fi
# The package: named for the version, its dependencies read from what the files link.
if have dpkg-shlibdeps; then
  (cd "$build" && cpack -G DEB -B "$scratch/deb" >/dev/null 2>&1) || fail "cpack -G DEB failed"
  package=$(ls "$scratch"/deb/kestrand_"${version}"-*_"$(dpkg --print-architecture)".deb 2>/dev/null | head -1)
  [ -f "$package" ] || fail "no kestrand_${version}-REVISION package"
  depends=$(dpkg-deb -f "$package" Depends)
  for library in libsdl2 libcairo2 libqpdf libpng16; do
    [[ $depends == *$library* ]] || fail "the package does not depend on $library: $depends"
  done
  contents=$(dpkg-deb -c "$package")
  [[ $contents == *./usr/lib/kestrand/kestrand-window.so* ]] || fail "the package lacks the window module"
  [[ $contents == *./usr/lib/kestrand/kestrand-pages.so* ]] || fail "the package lacks the page module"
fi
echo "install check: all good"
