#!/usr/bin/env bash
# Writes content/replays/levelNN.txt anew for every level (or the levels named), by
# letting the level bot play each one headless with --seed 1, and checks that each
# written replay wins its level. Run it after anything that changes how the game plays
# (physics, the hero, the levels); the replay tests fail until then.
#   scripts/make-replays.sh [LEVEL...]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j 8 --target play_level
build/tests/play_level --seed 1 "$@"
