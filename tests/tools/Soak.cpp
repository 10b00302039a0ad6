// A long run of the whole game for the sanitizer build (scripts/soak.sh): the shipped
// content on a real data folder, the sword flown by a scripted finger in sweeps and
// circles, the level refreshed or restarted after every flight, and the game quit and
// started again every 50 cycles. Prints the resident memory along the way and fails
// when it grows past a margin after warming up.
//
//   soak [--minutes M] [--cycles N] [--data-dir DIR]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/GameSession.h"
#include "app/RegisterTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/GameEvents.h"

namespace {

using namespace hf;

constexpr int RestartEvery = 50;
constexpr double AllowedGrowthMb = 64;

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One flight: press near the bottom, sweep and circle across the whole screen, let go.
void Fly(app::GameSession& session, int frames, int cycle) {
    UiSystem& ui = session.GetWorld().GetSystem<UiSystem>();
    const Vec2 centre(Screen::DefaultWidth / 2.0f, Screen::DefaultHeight / 3.0f);
    ui.PostPointer(PointerPhase::Down, centre);
    for (int frame = 0; frame < frames; ++frame) {
        const float t = static_cast<float>(frame) / 60.0f;
        const float radius = 250.0f + 200.0f * std::sin(t * 0.7f + static_cast<float>(cycle));
        const Vec2 at = centre + Vec2(radius * std::cos(t * 2.1f), radius * std::sin(t * 3.3f));
        ui.PostPointer(PointerPhase::Drag, at);
        session.Frame();
    }
    ui.PostPointer(PointerPhase::Up, centre);
    session.Frame();
}

int Run(int minutes, int cycles, const std::filesystem::path& dataDir) {
    app::AppOptions options;
    options.headless = true;
    options.seed = 7;
    options.dataDir = dataDir;
    std::filesystem::create_directories(dataDir);
    Log::SetSink([](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) std::fprintf(stderr, "[error] %.*s\n", static_cast<int>(text.size()), text.data());
    });
    const int flightFrames = std::max(1, minutes * 60 * 60 / std::max(1, cycles));
    std::unique_ptr<app::GameSession> session;
    double warmMb = 0, highestMb = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        if (cycle % RestartEvery == 0) {
            if (session) session->Quit();
            session = std::make_unique<app::GameSession>(options);
            session->Boot();
        }
        Fly(*session, flightFrames, cycle);
        if (cycle % 2 == 0) game::GameEvents::RefreshLevel.Raise();
        else game::GameEvents::RestartSameLevel.Raise();
        session->Frame();
        const double mb = ResidentMb();
        if (cycle == cycles / 10) warmMb = mb;
        if (cycle > cycles / 10) highestMb = std::max(highestMb, mb);
        if (cycle % 100 == 0 || cycle == cycles - 1) std::printf("cycle %d: %.1f MB resident\n", cycle, mb);
        std::fflush(stdout);
    }
    session->Quit();
    std::printf("%d cycles, %d frames of flight each (%.1f game minutes); resident %.1f MB after warm-up, %.1f MB at most\n",
                cycles, flightFrames, cycles * (flightFrames + 2) / 3600.0, warmMb, highestMb);
    if (highestMb - warmMb > AllowedGrowthMb) {
        std::printf("memory grew by %.1f MB: more than %.0f MB\n", highestMb - warmMb, AllowedGrowthMb);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int minutes = 60, cycles = 1000;
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / ("hiltfall-soak-" + std::to_string(::getpid()));
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--minutes") minutes = std::atoi(argv[i + 1]);
        else if (option == "--cycles") cycles = std::atoi(argv[i + 1]);
        else if (option == "--data-dir") dataDir = argv[i + 1];
        else {
            std::fprintf(stderr, "soak: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    hf::app::RegisterAllTypes();
    return Run(minutes, cycles, dataDir);
}
