#include "app/GameSession.h"

#include <random>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace hf::app {

GameSession::GameSession(const AppOptions& options) : _world(std::make_unique<World>()) {
    _world->GetRandom().Seed(options.seed ? *options.seed : std::random_device{}());
    if (!options.contentDir.empty()) _world->GetSystem<Assets>().SetRoot(options.contentDir);
    _world->GetSystem<Platform>().SetDataDirectory(options.dataDir);
}

GameSession::~GameSession() { Quit(); }

void GameSession::Boot() {
    Assets& assets = _world->GetSystem<Assets>();
    const std::shared_ptr<Template> boot = assets.Load<Template>(BootScene);
    if (!boot) throw ContentError(std::string(BootScene) + ": missing (looked in " + assets.Root().string() + ")");
    _world->Instantiate(*boot);
}

void GameSession::Frame(float realDeltaSeconds) { _world->Frame(realDeltaSeconds); }

void GameSession::Quit() {
    if (!_world) return;
    _world->SendApplicationFocus(false);
    _world->SendApplicationQuit();
    _world.reset();
}

} // namespace hf::app
