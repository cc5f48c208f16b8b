#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the program's build needs, when any is missing; with
# --tests (or KESTRAND_TESTS=1) also those only the tests, benchmarks and fuzz runs need;
# with "web", those of the page and its browser tests.
set -euo pipefail
tests="${KESTRAND_TESTS:-0}"
web=0
for argument in "$@"; do
  case "$argument" in
    --tests) tests=1 ;;
    web) web=1 ;;
    *) echo "usage: $0 [--tests] [web]" >&2; exit 2 ;;
  esac
done
if [ "$web" = 1 ]; then
  packages=(build-essential cmake zlib1g-dev console-setup-linux emscripten node-acorn chromium python3 poppler-utils
            librsvg2-bin)
  # Node.js and npm from Debian, unless a Node.js of its own is already there.
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
else
  # dpkg-dev's dpkg-shlibdeps gives make deb the package's dependencies.
  packages=(build-essential make cmake pkg-config zlib1g-dev libpng-dev libsdl2-dev libx11-dev libcairo2-dev libqpdf-dev
            libpaper-dev console-setup-linux dpkg-dev)
  # The install test checks what the desktop reads with the desktop's own validators.
  # The measurement test builds its locales from the locales package's sources.
  [ "$tests" = 1 ] && packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils x11-xkb-utils openbox
                                 clang libclang-rt-14-dev
                                 desktop-file-utils appstream shared-mime-info man-db groff-base libglib2.0-bin file
                                 lintian devscripts git locales)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
