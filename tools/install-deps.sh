#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing; with
# "web", those of the page and its browser tests.
set -euo pipefail
if [ "${1:-}" = web ]; then
  packages=(build-essential cmake zlib1g-dev console-setup-linux emscripten node-acorn chromium python3 poppler-utils)
  # Node.js and npm from Debian, unless a Node.js of its own is already there.
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
else
  packages=(build-essential make cmake pkg-config zlib1g-dev libpng-dev libsdl2-dev libcairo2-dev libqpdf-dev
            libgtest-dev libgmock-dev libbenchmark-dev console-setup-linux xvfb xdotool x11-utils openbox
            clang libclang-rt-14-dev libpaper-dev
            desktop-file-utils appstream shared-mime-info man-db groff-base libglib2.0-bin file dpkg-dev)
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
