// Reading the saved record against the length of its owned-weapon list, as a hostile or
// very old record may make it: the cost must be linear in the ids (items per second
// stay flat as the count grows), duplicates included.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "game/Data/PlayerDataText.h"

namespace {

void OwnedWeapons(benchmark::State& state) {
    hf::Log::SetSink([](hf::LogLevel, std::string_view) {});
    std::string text = R"({"boughtWeapons":[)";
    for (int i = 0; i < state.range(0); ++i) text += (i ? ",\"" : "\"") + std::to_string(i % (state.range(0) - 1)) + "\"";
    text += "]}";
    for (auto _ : state) benchmark::DoNotOptimize(hf::game::PlayerDataText::Read(text, nullptr));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(OwnedWeapons)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
