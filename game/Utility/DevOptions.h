#pragma once
// The developer options the debug panel shows (F1 on the desktop): god mode, the
// advertisements switch, the stored level, hiding and showing the interface, 1000
// currency and the ad network's mediation debugger. Each option acts on the singleton
// or flag it names; one options object serves the whole run.
namespace hf {
class World;
}

namespace hf::game {

class DevOptions {
public:
    static constexpr const char* PanelName = "DevOptions";

    static DevOptions& Current();
    // Start-up hook: adds Current to the world's debug panel.
    static void OnStartup(World& world);

    int _level = 1;  // the last level read or written through Level

    void ShowMediationDebugger();
    bool GodMode() const;
    void SetGodMode(bool on);
    // True: advertisements on. Off, rewarded unlocks are granted at once and level ends
    // skip the interstitial.
    bool EnableAds() const;
    void SetEnableAds(bool on);
    // 0-based, as stored (the level label shows one more).
    int Level();
    // v >= 1: raises Win, then stores v so that the label shows v; the level on screen
    // stays, the next refresh builds the stored one. Below 1 nothing happens.
    void SetLevel(int level);
    void DisableUI();
    void EnableUI();
    void Get1000Gems();

private:
    DevOptions() = default;
};

} // namespace hf::game
