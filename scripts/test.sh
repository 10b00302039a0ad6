#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
# Under a virtual display, so the window and screenshot tests run too.
xvfb-run -a -s "-screen 0 1280x2800x24" ctest --test-dir build --output-on-failure -j "$(nproc)"
# The first frames on a virtual display: the lobby over the first level.
OUT=build/screenshot.png scripts/check-screenshot.sh
