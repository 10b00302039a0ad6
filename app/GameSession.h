#pragma once
// One run of the game, whatever drives it: a world seeded and pointed at the content,
// a portrait screen of 1125 x 2436 pixels, the boot scene instantiated (with the input
// script, when one was asked for, feeding the UI), frames played, and the normal quit
// path (focus lost, quit, world torn down). The headless runner and the desktop loop share it.
#include <memory>

#include "app/AppOptions.h"

namespace hf {
class World;
}

namespace hf::app {

class GameSession {
public:
    static constexpr const char* BootScene = "scenes/Boot.json";
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    explicit GameSession(const AppOptions& options);
    ~GameSession();  // quits first if Quit was not called
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Instantiates the boot scene; throws ContentError when it or the input script is
    // missing or invalid (a bad script is refused before the scene starts). With a start
    // level the data folder must hold no record yet: the fresh one is put at that level.
    void Boot();
    void Frame(float realDeltaSeconds = FrameSeconds);
    // Window focus and minimising; only changes reach the game.
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    // Focus loss (unless already lost) then quit go to the game, then the world is torn down. Once only.
    // False when the preferences store holds changes it could not write.
    bool Quit();

    World& GetWorld() { return *_world; }
    bool HasQuit() const { return !_world; }

private:
    std::unique_ptr<World> _world;
    std::filesystem::path _inputScript;
    std::optional<int> _startLevel;
    bool _focused = true;
    bool _paused = false;
};

} // namespace hf::app
