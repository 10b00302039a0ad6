#pragma once
// One run of the game, whatever drives it: a world seeded and pointed at the content,
// the boot scene instantiated, frames played, and the normal quit path
// (focus lost, quit, world torn down). The headless runner and the desktop loop share it.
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

    // Instantiates the boot scene; throws ContentError when it is missing or invalid.
    void Boot();
    void Frame(float realDeltaSeconds = FrameSeconds);
    // Focus loss then quit go to the game, then the world is torn down. Once only.
    void Quit();

    World& GetWorld() { return *_world; }
    bool HasQuit() const { return !_world; }

private:
    std::unique_ptr<World> _world;
};

} // namespace hf::app
