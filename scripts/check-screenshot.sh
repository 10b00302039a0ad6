#!/usr/bin/env bash
# Renders the game's boot screen under a virtual display and checks the picture:
# window size, a scene with several colours in the 3D area, text in the title area.
# Run after building (BUILD, default build: $BUILD/app/hiltfall, $BUILD/tests/check_screenshot).
# The picture is written under the build folder (OUT, default $BUILD/screenshot.png).
# Extra arguments go to the game (for example --content DIR or --input FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
OUT=${OUT:-$BUILD/screenshot.png}
rm -f "$OUT"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
xvfb-run -a -s "-screen 0 1280x2800x24" "$BUILD/app/hiltfall" --screenshot "$OUT" --frames 30 --seed 1 \
    --data-dir "$data" "$@"
"$BUILD/tests/check_screenshot" "$OUT" 1125 2436
