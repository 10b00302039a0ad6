#!/usr/bin/env bash
# Writes content/replays/levelNN.txt anew for every level (or the levels named), by
# letting the level bot play each one headless with --seed 1, and checks that each
# written replay wins its level. Run it after anything that changes how the game plays
# (physics, the hero, the levels); the replay tests fail until then.
#   scripts/make-replays.sh [LEVEL...]
# Builds play_level in the release preset (build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset release "${launcher[@]}" >/dev/null
cmake --build --preset release -j "$(nproc)" --target play_level
build/release/tests/play_level --seed 1 "$@"
