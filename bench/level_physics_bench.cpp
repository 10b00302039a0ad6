// What the heaviest shipped level costs a frame with the game's solver against Bullet's
// defaults (one step of 10 iterations), standing in the lobby and during its replay.
// The heaviest level is the one whose first frame puts the most bodies in the physics.
// Each side runs Runs times, in turns; a figure is the median of the runs' mean frame
// times, by the thread's processor time. The last line gives both ratios. For tuning,
// the game's side may be given other sub-steps and iterations.
//   level_physics_bench [RUNS [SUB_STEPS ITERATIONS]]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameSession.h"
#include "bench/ShippedLevels.h"
#include "bench/ThreadTime.h"
#include "app/RegisterTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Data/GameStatics.h"

namespace {

using namespace hf;

constexpr int IdleFrames = 600;       // 10 s in the lobby
constexpr int IdleSkippedFrames = 60;  // the level's first second is building it, not standing

using hf::bench::ShippedLevelCount;
using hf::bench::ThreadMilliseconds;

class TempFolder {
public:
    TempFolder() : _path(std::filesystem::temp_directory_path() / ("hiltfall-level-physics-" + std::to_string(::getpid()) + "-" + std::to_string(_next++))) {
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& Path() const { return _path; }

private:
    static inline int _next = 0;
    std::filesystem::path _path;
};

// The game keeps some state in statics (the player's data, the won flag, event hooks);
// each session starts from them as a fresh process does, or a replay would play on in
// what the sessions before it left.
struct FreshStatics {
    FreshStatics() { game::GameStatics::Reset(); }
};

// A headless game started at a level, with the given solver, optionally fed a replay.
class LevelSession {
public:
    LevelSession(int level, const SolverSettings& solver, const std::filesystem::path& replay = {}) : _session(Options(level, replay, _data.Path())) {
        _session.GetWorld().GetSystem<PhysicsWorld>().SetSolver(solver);
        _session.Boot();
    }
    ~LevelSession() { _session.Quit(); }

    double TimedFrame() {
        const double start = ThreadMilliseconds();
        _session.Frame();
        return ThreadMilliseconds() - start;
    }
    int BodyCount() { return _session.GetWorld().GetSystem<PhysicsWorld>().BodyCount(); }

private:
    static app::AppOptions Options(int level, const std::filesystem::path& replay, const std::filesystem::path& data) {
        app::AppOptions options;
        options.headless = true;
        options.seed = 1;
        options.startLevel = level;
        options.inputScript = replay;
        options.dataDir = data;
        return options;
    }

    FreshStatics _statics;
    TempFolder _data;
    app::GameSession _session;
};

int HeaviestLevel(int& bodies) {
    int heaviest = 0;
    bodies = -1;
    for (int level = 1; level <= ShippedLevelCount(); ++level) {
        LevelSession session(level, SolverSettings::Game());
        session.TimedFrame();
        if (session.BodyCount() > bodies) {
            bodies = session.BodyCount();
            heaviest = level;
        }
    }
    return heaviest;
}

std::filesystem::path ReplayOf(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "replays/level%02d.txt", level);
    return Assets::DefaultRoot() / name;
}

// The frames the replay was written for ("--frames N" in its first line), else 60 s.
int ReplayFrames(const std::filesystem::path& replay) {
    std::ifstream in(replay);
    std::string header;
    std::getline(in, header);
    const auto at = header.find("--frames ");
    return at == std::string::npos ? 3600 : std::atoi(header.c_str() + at + 9);
}

double IdleMilliseconds(int level, const SolverSettings& solver) {
    LevelSession session(level, solver);
    double total = 0;
    for (int frame = 0; frame < IdleSkippedFrames + IdleFrames; ++frame) {
        const double milliseconds = session.TimedFrame();
        if (frame >= IdleSkippedFrames) total += milliseconds;
    }
    return total / IdleFrames;
}

double ReplayMilliseconds(int level, const SolverSettings& solver) {
    const std::filesystem::path replay = ReplayOf(level);
    const int frames = ReplayFrames(replay);
    LevelSession session(level, solver, replay);
    double total = 0;
    for (int frame = 0; frame < frames; ++frame) total += session.TimedFrame();
    return total / frames;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Comparison {
    double game = 0;
    double bullet = 0;
    double Ratio() const { return game / bullet; }
};

template <class Measure>
Comparison Compare(int runs, const SolverSettings& tried, Measure measure) {
    std::vector<double> game, bullet;
    for (int run = 0; run < runs; ++run) {
        game.push_back(measure(tried));
        bullet.push_back(measure(SolverSettings::BulletDefault()));
    }
    return {Median(game), Median(bullet)};
}

} // namespace

int main(int argc, char** argv) {
    app::RegisterAllTypes();
    Log::SetSink([](LogLevel, std::string_view) {});
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    int bodies = 0;
    const int level = HeaviestLevel(bodies);
    if (level == 0) {
        std::fprintf(stderr, "no shipped level found under %s\n", Assets::DefaultRoot().string().c_str());
        return 1;
    }
    SolverSettings game = SolverSettings::Game();
    if (argc > 3) {
        game.subSteps = std::max(1, std::atoi(argv[2]));
        game.iterations = std::max(1, std::atoi(argv[3]));
    }
    std::printf("heaviest_level=%d bodies=%d game_solver=%dx%d bullet_solver=1x10 runs=%d\n", level, bodies, game.subSteps, game.iterations, runs);
    const Comparison idle = Compare(runs, game, [level](const SolverSettings& solver) { return IdleMilliseconds(level, solver); });
    std::printf("idle game_ms_per_frame=%.4f bullet_ms_per_frame=%.4f\n", idle.game, idle.bullet);
    const Comparison replay = Compare(runs, game, [level](const SolverSettings& solver) { return ReplayMilliseconds(level, solver); });
    std::printf("replay game_ms_per_frame=%.4f bullet_ms_per_frame=%.4f\n", replay.game, replay.bullet);
    std::printf("ratio idle=%.3f replay=%.3f\n", idle.Ratio(), replay.Ratio());
    Log::SetSink({});
    return 0;
}
