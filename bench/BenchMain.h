#pragma once
// The entry of a benchmark programme: content types are registered as the game does at
// start, then `registerMore` may register benchmarks that depend on the content, then the
// benchmarks given on the command line run.
#include <benchmark/benchmark.h>

#include "app/RegisterTypes.h"

#define HF_BENCHMARK_MAIN_WITH(registerMore)         \
    int main(int argc, char** argv) {                \
        hf::app::RegisterAllTypes();                 \
        registerMore();                              \
        ::benchmark::Initialize(&argc, argv);        \
        ::benchmark::RunSpecifiedBenchmarks();       \
        ::benchmark::Shutdown();                     \
        return 0;                                    \
    }

#define HF_BENCHMARK_MAIN() HF_BENCHMARK_MAIN_WITH([] {})
