#!/usr/bin/env bash
# Installs what is missing, builds the game (the release preset, build/release) and
# plays it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset release "${launcher[@]}" >/dev/null
cmake --build --preset release -j "$(nproc)" --target hiltfall
exec build/release/app/hiltfall "$@"
