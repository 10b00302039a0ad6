#!/usr/bin/env bash
# Installs the Debian packages Hiltfall needs to build, test, package and run; only the missing ones.
set -euo pipefail

packages=(
  build-essential cmake pkg-config python3
  libbullet-dev libglm-dev nlohmann-json3-dev libstb-dev
  libsdl2-dev libsdl2-mixer-dev libgl-dev libgl1-mesa-dri libimgui-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  dpkg-dev file lintian desktop-file-utils
)
# `install-deps.sh dev` adds what developers need beyond that: clang with libFuzzer and
# the LLVM tools (symbolizer) for clang builds, scripts/fuzz.sh and sanitizer reports, and
# ImageMagick for scripts/make-contact-sheet.sh.
[ "${1:-}" = dev ] && packages+=(clang libclang-rt-14-dev llvm imagemagick)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
