#include "app/GameSession.h"

#include <random>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Template.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/core/Screen.h"
#include "engine/ui/InputScriptPlayer.h"
#include "engine/ui/UiSystem.h"

namespace hf::app {

GameSession::GameSession(const AppOptions& options)
    : _world(std::make_unique<World>()), _inputScript(options.inputScript) {
    _world->GetRandom().Seed(options.seed ? *options.seed : std::random_device{}());
    if (!options.contentDir.empty()) _world->GetSystem<Assets>().SetRoot(options.contentDir);
    _world->GetSystem<Platform>().SetDataDirectory(options.dataDir);
    _world->GetSystem<Screen>().SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
}

GameSession::~GameSession() { Quit(); }

void GameSession::Boot() {
    if (!_inputScript.empty())
        _world->GetSystem<UiSystem>().AddSource(std::make_unique<InputScriptPlayer>(InputScript::Load(_inputScript)));
    Assets& assets = _world->GetSystem<Assets>();
    const std::shared_ptr<Template> boot = assets.Load<Template>(BootScene);
    if (!boot) throw ContentError(std::string(BootScene) + ": missing (looked in " + assets.Root().string() + ")");
    _world->Instantiate(*boot);
    _world->GetSystem<StartupHooks>().SceneLoaded();
}

void GameSession::Frame(float realDeltaSeconds) { _world->Frame(realDeltaSeconds); }

void GameSession::SetFocus(bool focused) {
    if (!_world || focused == _focused) return;
    _focused = focused;
    _world->SendApplicationFocus(focused);
}

void GameSession::SetPaused(bool paused) {
    if (!_world || paused == _paused) return;
    _paused = paused;
    _world->SendApplicationPause(paused);
}

void GameSession::Quit() {
    if (!_world) return;
    SetFocus(false);
    _world->SendApplicationQuit();
    _world.reset();
}

} // namespace hf::app
