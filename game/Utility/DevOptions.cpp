/*
 * Connects the debug panel to the running game through callbacks. OnStartup registers a getter and
 * setter pair or an action for each option, and these forward to static flags, the stored level,
 * game events or the interface disabler. The flags and the level are read at the moment of asking,
 * so the panel also shows changes made elsewhere.
 */
#include "game/Utility/DevOptions.h"

#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "game/Managers/AdsController.h"
#include "game/Player/SwordController.h"
#include "game/UI/UIDisabler.h"
#include "engine/core/World.h"
#include "engine/platform/DebugPanelRegistry.h"
#include "engine/platform/Platform.h"

namespace hf::game {


DevOptions& DevOptions::Current() {
    static DevOptions options;
    return options;
}

void DevOptions::OnStartup(World& world) {
    // The callbacks below keep a reference to this object. That holds because it is a
    // function-local static, which lives until the program ends.
    DevOptions& options = Current();
    world.GetSystem<DebugPanelRegistry>()
        .Add(PanelName)
        .AddBool("GodMode", "GodMode", [&options] { return options.GodMode(); },
                 [&options](bool on) { options.SetGodMode(on); })
        .AddBool("EnableAds", "Disable Ads", [&options] { return options.EnableAds(); },
                 [&options](bool on) { options.SetEnableAds(on); })
        .AddInt("Level", "", [&options] { return options.Level(); }, [&options](int level) { options.SetLevel(level); })
        .AddAction("ShowMediationDebugger", "", [&options] { options.ShowMediationDebugger(); })
        .AddAction("DisableUI", "", [&options] { options.DisableUI(); })
        .AddAction("EnableUI", "", [&options] { options.EnableUI(); })
        .AddAction("Get1000Gems", "", [&options] { options.Get1000Gems(); });
}

// The ad network of the world whose game state was created last: the one being played.
void DevOptions::ShowMediationDebugger() {
    if (Platform* platform = GameValues::PlatformServices()) platform->GetAdNetwork().ShowMediationDebugger();
}

bool DevOptions::EnableAds() const { return AdsController::adsEnable; }

void DevOptions::SetEnableAds(bool on) { AdsController::adsEnable = on; }

bool DevOptions::GodMode() const { return SwordController::GodMode; }

void DevOptions::SetGodMode(bool on) { SwordController::GodMode = on; }

int DevOptions::Level() {
    // Read afresh on each call, so _level is only a copy and never decides which level is played.
    _level = GameValues::GetCurrentLevel();
    return _level;
}

void DevOptions::SetLevel(int level) {
    // Leaves before Win is raised: entering 0 neither ends the current level nor touches the
    // stored one.
    if (level < 1) return;
    GameEvents::Win.Raise();
    // Stored after Win, so that the requested level replaces whatever the handlers of Win may have
    // left there.
    GameValues::SetCurrentLevel(level);
    _level = level;
}

void DevOptions::DisableUI() {
    if (Ref<UIDisabler> disabler = UIDisabler::Instance()) disabler->DisableUI();
}

void DevOptions::EnableUI() {
    if (Ref<UIDisabler> disabler = UIDisabler::Instance()) disabler->EnableUI();
}

// Goes through the same event as the win screen's reward, so its listeners treat both alike.
void DevOptions::Get1000Gems() { GameEvents::AddSoftCurrency.Raise(1000); }

} // namespace hf::game
