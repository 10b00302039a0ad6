#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under the address and undefined-behaviour
# sanitizers (the fuzz preset, build/fuzz) and runs one on its seed corpus for a while:
#   scripts/fuzz.sh Record|Content|InputScript|Asset [seconds, default 600]
# New inputs go to build/fuzz/corpus/<target>/; a finding is written as
# build/fuzz/crash-* (or leak-*, timeout-*) and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh Record|Content|InputScript|Asset [seconds]}
seconds=${2:-600}

scripts/install-deps.sh dev
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset fuzz "${launcher[@]}" >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "fuzz_$target"

mkdir -p "build/fuzz/corpus/$target"
cd build/fuzz
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/../../scripts/lsan.supp}
"./fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 "corpus/$target" "../../fuzz/corpus/$target"
