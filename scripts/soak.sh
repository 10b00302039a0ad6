#!/usr/bin/env bash
# The long run under the address, leak and undefined-behaviour sanitizers: scripted
# flights over the shipped content, a level refresh or restart after each, a quit and a
# fresh start every 50; it fails on any sanitizer report or when memory keeps growing.
#   scripts/soak.sh [game minutes of flight, default 60] [cycles, default 1000]
# Builds the dev preset's soak (build/dev) unless SOAK_BUILD names another sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-60}
cycles=${2:-1000}
build=${SOAK_BUILD:-build/dev}
if [ -z "${SOAK_BUILD:-}" ]; then
  cmake --preset dev >/dev/null
  cmake --build --preset dev -j8 --target soak
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
"$build/tests/soak" --minutes "$minutes" --cycles "$cycles"
