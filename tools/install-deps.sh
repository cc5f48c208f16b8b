#!/usr/bin/env bash
# Installs the Debian packages the program's build needs, when any is missing; with
# --tests (or KESTRAND_TESTS=1) also those only the tests, benchmarks and fuzz runs need.
set -euo pipefail
packages=(build-essential make cmake pkg-config zlib1g-dev libpng-dev libsdl2-dev libcairo2-dev
          console-setup-linux)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool clang libclang-rt-14-dev)
tests="${KESTRAND_TESTS:-0}"
for argument in "$@"; do
  case "$argument" in
    --tests) tests=1 ;;
    *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
  esac
done
[ "$tests" = 1 ] && packages+=("${test_packages[@]}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
