/*
 * Runs the game in a window, either played live or advanced a set number of frames for one
 * picture, and turns the outcome into an exit code. Run refuses what it can before opening the
 * window, boots a GameSession and hands both to Play or Screenshot. In play the window's callbacks
 * feed the session while the loop steps it and collects its world into a draw list. Both ways
 * return to Run, which quits the session itself because the result decides the exit code.
 */
#include "app/DesktopRunner.h"

#include <memory>
#include <stdexcept>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/StopSignals.h"
#include "engine/assets/ContentError.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/DebugPanelRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/render/DesktopApp.h"
#include "engine/render/SceneDrawCollector.h"
#include "engine/core/Screen.h"
#include "engine/ui/PointerRecorder.h"
#include "engine/ui/UiSystem.h"

namespace hf::app {
namespace {

constexpr const char* NoDisplay =
    "hiltfall: the window needs a display and none was found; run without one with --headless, "
    "or under a virtual display: xvfb-run -a hiltfall --screenshot out.png";

// Wires the window to a session that has already booted, then stays in app.Run for the length of
// play. The recorder may be null; the pointer callback holds it as a bare pointer, so it has to
// outlive the loop.
void Play(GameSession& session, DesktopApp& app, const StopSignals& stop, PointerRecorder* recorder) {
    World& world = session.GetWorld();
    world.GetSystem<AudioSystem>().UseSdlMixer();
    app.SetDebugPanel(&world.GetSystem<DebugPanelRegistry>());
    UiSystem& ui = world.GetSystem<UiSystem>();
    WindowCallbacks callbacks;
    callbacks.pointer = [&ui, &world, recorder](PointerPhase phase, const glm::vec2& at) {
        ui.PostPointer(phase, at);
        // Posted between frames, handled by the next one: a replay posts it in the first
        // frame after this one, not in this frame again.
        if (recorder) recorder->Record(world.GetTime().time + 1e-4f, phase, at, ui.ScreenSize());
    };
    callbacks.focus = [&session](bool focused) { session.SetFocus(focused); };
    callbacks.pause = [&session](bool paused) { session.SetPaused(paused); };
    callbacks.quit = [&app] { app.RequestQuit(); };
    app.SetCallbacks(std::move(callbacks));
    SceneDrawCollector collector;
    Platform& platform = world.GetSystem<Platform>();
    app.Run([&](float realDeltaSeconds, DrawList& list) {
        if (stop.Received()) {
            app.RequestQuit();
            return;
        }
        session.Frame(realDeltaSeconds);
        collector.Collect(world, list);
        // Read again after each frame, so a rate the game changes takes hold while it runs: 30
        // paces the loop at 30, while 0 or -1 falls back to the default.
        const int target = platform.TargetFrameRate();
        app.SetFramesPerSecond(target > 0 ? target : DesktopApp::DefaultFramesPerSecond);
    });
}

bool Screenshot(GameSession& session, DesktopApp& app, const AppOptions& options, const StopSignals& stop,
                std::ostream& errors) {
    // Frame() without an argument steps 1/60 s whatever the real time, so 120 frames put the game
    // at 2 s on a slow machine too. A signal cuts the loop short, and the picture is then of the
    // frame reached.
    for (int frame = 0; frame < options.FrameCount() && !stop.Received(); ++frame) session.Frame();
    SceneDrawCollector collector;
    DrawList list;
    collector.Collect(session.GetWorld(), list);
    app.RenderOnce(list);
    if (app.Screenshot(options.screenshot.string())) return true;
    errors << "hiltfall: cannot write the screenshot " << options.screenshot.string() << '\n';
    return false;
}

Window::Options WindowOptionsFor(const AppOptions& options) {
    Window::Options window;
    window.screenSize = {Screen::DefaultWidth, Screen::DefaultHeight};
    if (!options.screenshot.empty()) {
        // One reference pixel per picture pixel, whatever the display: screenshots compare.
        window.size = {Screen::DefaultWidth, Screen::DefaultHeight};
        window.hidden = true;
        window.vsync = false;
    }
    return window;
}

} // namespace

// The locals go in reverse order: the session, then the window, then the recorder its callbacks
// point to, and the signal handlers are given back last.
int DesktopRunner::Run(const AppOptions& options, std::ostream& errors) {
    // Before SDL starts, which then leaves them to us: the window ends on any of them
    // through the game's quit path, as a headless run does.
    const StopSignals stop;
    // A file --record cannot write is refused before anything starts, not after a session.
    std::unique_ptr<PointerRecorder> recorder;
    try {
        if (!options.recordFile.empty()) recorder = std::make_unique<PointerRecorder>(options.recordFile);
    } catch (const ContentError& error) {
        errors << "hiltfall: " << error.what() << '\n';
        return 1;
    }
    // Asked before the data folder is prepared, so a run without a display does not create one.
    if (!Window::DisplayAvailable()) {
        errors << NoDisplay << '\n';
        return 1;
    }
    if (const std::string problem = HeadlessRunner::PrepareDataDir(options.dataDir); !problem.empty()) {
        errors << "hiltfall: " << problem << '\n';
        return 1;
    }
    std::unique_ptr<DesktopApp> app;
    try {
        app = std::make_unique<DesktopApp>(WindowOptionsFor(options));
    } catch (const std::runtime_error& error) {
        errors << "hiltfall: cannot open the window: " << error.what() << '\n';
        return 1;
    }
    try {
        GameSession session(options);
        session.Boot();
        bool written = true;
        if (options.screenshot.empty())
            Play(session, *app, stop, recorder.get());
        else
            written = Screenshot(session, *app, options, stop, errors);
        // Called here and not left to the destructor, which would drop the result. A failed save
        // outranks the other outcomes and gives 1.
        if (!session.Quit()) {
            errors << "hiltfall: the progress could not be saved in " << options.dataDir.string() << '\n';
            return 1;
        }
        // A signal outranks a screenshot that could not be written: SIGTERM, which is 15, gives
        // 143.
        if (stop.Received()) {
            errors << "hiltfall: stopped by signal " << stop.Received() << "; progress saved\n";
            return 128 + stop.Received();
        }
        return written ? 0 : 1;
    } catch (const ContentError& error) {
        // When Boot or a frame threw, unwinding has already run the session's destructor, so the
        // game got its focus loss and quit before this line is written.
        errors << "hiltfall: " << error.what() << '\n';
    }
    return 1;
}

} // namespace hf::app
