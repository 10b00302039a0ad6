#pragma once
// The entry of a benchmark programme: content types are registered as the game does at
// start, then the benchmarks given on the command line run.
#include <benchmark/benchmark.h>

#include "app/RegisterTypes.h"

#define HF_BENCHMARK_MAIN()                          \
    int main(int argc, char** argv) {                \
        hf::app::RegisterAllTypes();                 \
        ::benchmark::Initialize(&argc, argv);        \
        ::benchmark::RunSpecifiedBenchmarks();       \
        ::benchmark::Shutdown();                     \
        return 0;                                    \
    }
