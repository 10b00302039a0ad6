#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target hiltfall
exec build/app/hiltfall "$@"
