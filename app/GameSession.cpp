/*
 * Owns one world from seeding to teardown. The constructor sets up its services, Boot must follow
 * before frames are played, and Quit ends the run by releasing the world, whose null pointer then
 * marks the session as over. Later calls to SetFocus, SetPaused and Quit test that pointer and do
 * nothing, so the destructor can call Quit again.
 */
#include "app/GameSession.h"

#include <random>

#include "game/Data/PrefsSerialization.h"
#include "game/Data/GameValues.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Template.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/core/Screen.h"
#include "engine/ui/InputScriptPlayer.h"
#include "engine/ui/UiSystem.h"

namespace hf::app {

GameSession::GameSession(const AppOptions& options)
    : _world(std::make_unique<World>()), _inputScript(options.inputScript), _startLevel(options.startLevel) {
    // Tests whether a seed was given, not its value, so 0 counts as a seed; without one it comes
    // from the system's random source.
    _world->GetRandom().Seed(options.seed ? *options.seed : std::random_device{}());
    if (!options.contentDir.empty()) _world->GetSystem<Assets>().SetRoot(options.contentDir);
    Platform& platform = _world->GetSystem<Platform>();
    platform.SetDataDirectory(options.dataDir);
    platform.SetNetworkReachability(options.network);
    _world->GetSystem<Screen>().SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
}

GameSession::~GameSession() { Quit(); }

void GameSession::Boot() {
    if (!_inputScript.empty())
        _world->GetSystem<UiSystem>().AddSource(std::make_unique<InputScriptPlayer>(InputScript::Load(_inputScript)));
    Assets& assets = _world->GetSystem<Assets>();
    // The game never runs on settings it could not read: physics would quietly keep defaults.
    PhysicsWorld::ReadProjectSettings(assets);
    const std::shared_ptr<Template> boot = assets.Load<Template>(BootScene);
    if (!boot) throw ContentError(std::string(BootScene) + ": missing (looked in " + assets.Root().string() + ")");
    Platform& platform = _world->GetSystem<Platform>();
    // Refused before the scene is instantiated, so the boot scene never gets to run on the record
    // already there.
    if (_startLevel && platform.GetPreferences().HasKey(game::PrefsSerialization::KeyToData))
        throw ContentError("--level starts from a fresh record, and the data folder " + platform.DataDirectory().string() +
                           " already holds one; name an empty folder with --data-dir");
    _world->Instantiate(*boot);
    if (_startLevel) {
        // Saved at once, so the chosen level is in the record before the scene-loaded hooks run.
        game::GameValues::SetCurrentLevel(*_startLevel);
        game::GameValues::SavePlayerData();
    }
    _world->GetSystem<StartupHooks>().SceneLoaded();
}

void GameSession::Frame(float realDeltaSeconds) { _world->Frame(realDeltaSeconds); }

void GameSession::SetFocus(bool focused) {
    // Focus starts out true, so a first SetFocus(true) sends nothing.
    if (!_world || focused == _focused) return;
    _focused = focused;
    _world->SendApplicationFocus(focused);
}

void GameSession::SetPaused(bool paused) {
    if (!_world || paused == _paused) return;
    _paused = paused;
    _world->SendApplicationPause(paused);
}

bool GameSession::Quit() {
    if (!_world) return true;
    SetFocus(false);
    _world->SendApplicationQuit();
    // Read after the quit message, so that what the game stores in answer to it counts, and before
    // the reset, which destroys the world the preferences are reached through.
    const bool saved = _world->GetSystem<Platform>().GetPreferences().Saved();
    _world.reset();
    return saved;
}

} // namespace hf::app
