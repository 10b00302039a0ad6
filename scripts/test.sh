#!/usr/bin/env bash
# Installs what is missing, then runs what CI runs (.ci/run):
#  1. the Release build a user or a packager gets (build/release, warnings not errors)
#     and every test on it;
#  2. the developer checks (build/dev): a Debug build with warnings as errors and the
#     address and undefined-behaviour sanitizers, and every test on it;
#  3. every test of the Release build once more in one process, in a shuffled order
#     (ctest gives each test a process of its own, so only this finds a test that leans
#     on what another left behind); the seed is printed, HILTFALL_TEST_SEED repeats it;
#  4. the first frames on a virtual display: the lobby over the first level.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Under a virtual display, so the window and screenshot tests run too.
display=(xvfb-run -a -s "-screen 0 1280x2800x24")

for preset in release dev; do
  cmake --preset "$preset" "${launcher[@]}" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  "${display[@]}" ctest --preset "$preset" -j "$jobs"
done

seed=${HILTFALL_TEST_SEED:-$((RANDOM + 1))}
echo "the whole suite in one process, shuffled with seed $seed (HILTFALL_TEST_SEED=$seed repeats it)"
"${display[@]}" build/release/tests/hiltfall_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1

BUILD=build/release scripts/check-screenshot.sh
BUILD=build/release scripts/check-package.sh
