// Level refresh over the shipped boot scene: the level is destroyed, the next one and
// a new hero are built, and the frame runs to its end (the old ones swept). A refresh
// rebuilds the stored level, so each iteration of LevelRefresh/N measures level N; there
// is one for every level of the shipped list. Goal: under 2 ms for each.
#include "bench/BenchMain.h"

#include "bench/ShippedLevels.h"
#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/testing/FakeVibrationDevice.h"
#include "engine/platform/Platform.h"

namespace {

using namespace hf;

// The shipped boot scene on fake platform services, after its first frame; quiet log.
void Boot(World& world) {
    Log::SetSink([](LogLevel, std::string_view) {});
    Platform& platform = world.GetSystem<Platform>();
    platform.SetPreferences(std::make_unique<MemoryPreferences>());
    platform.SetVibrationDevice(std::make_unique<FakeVibrationDevice>());
    world.Instantiate(*world.GetSystem<Assets>().Load<Template>("scenes/Boot.json"));
    world.Frame(0.02f);
}

void LevelRefresh(benchmark::State& state) {
    World world;
    Boot(world);
    game::GameValues::SetCurrentLevel(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        game::GameEvents::RefreshLevel.Raise();
        world.Frame(0.02f);
    }
    Log::SetSink({});
}

void RegisterEveryLevel() {
    benchmark::RegisterBenchmark("LevelRefresh", LevelRefresh)->DenseRange(1, bench::ShippedLevelCount())->Unit(benchmark::kMillisecond);
}

// The same frame without a refresh, to tell the rebuild from the frame's own work.
void PlayFrame(benchmark::State& state) {
    World world;
    Boot(world);
    for (auto _ : state) world.Frame(0.02f);
    Log::SetSink({});
}
BENCHMARK(PlayFrame)->Unit(benchmark::kMillisecond);

} // namespace

HF_BENCHMARK_MAIN_WITH(RegisterEveryLevel)
