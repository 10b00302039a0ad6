#pragma once
// The shipped boot scene over fake platform services (preferences, ad network,
// analytics, URL opener), booted on a record the test may prepare first, and ways to
// press what the player sees: by object path at the element's centre, like a finger.
#include <functional>
#include <string>

#include "game/GameValues.h"
#include "game/Managers/AdsController.h"
#include "game/Managers/UiManager.h"
#include "game/ScreensController.h"
#include "game/Settings/AdUnitSettings.h"
#include "support/GameStateFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/platform/FakeAdNetwork.h"
#include "engine/platform/FakeUrlOpener.h"
#include "engine/platform/RecordingMobileAnalytics.h"
#include "engine/ui/UiSystem.h"

namespace hf::game::test {

class ShippedGameFixture : public GameStateFixture {
protected:
    static constexpr float Frame = 1.0f / 60;

    ShippedGameFixture() {
        AdsController::adsEnable = true;
        GameValues::HasNoAds = false;
        InstallServices();
    }
    ~ShippedGameFixture() override { AdsController::adsEnable = true; }

    // `prepare` edits the record (through GameValues) before the boot scene loads it.
    void Boot(const std::function<void()>& prepare = {}) {
        if (prepare) {
            CreateStore();
            prepare();
            GameValues::SavePlayerData();
        }
        boot = &world->Instantiate(*world->GetSystem<Assets>().Load<Template>("scenes/Boot.json"));
        Frames(1);
    }

    // A new world over an empty record and fresh fakes, not booted yet.
    void NewRun() {
        world = std::make_unique<World>();
        Install(std::make_unique<FakePreferences>());
        InstallServices();
    }

    // The next run over the same saved data: the old one quits (and saves) first.
    void RelaunchGame() {
        world->SendApplicationQuit();
        auto kept = std::make_unique<FakePreferences>(*prefs);
        world = std::make_unique<World>();
        Install(std::move(kept));
        InstallServices();
        boot = &world->Instantiate(*world->GetSystem<Assets>().Load<Template>("scenes/Boot.json"));
        Frames(1);
    }

    // The ad network initialised, with one interstitial and one rewarded video loaded.
    void AdsReady() {
        ads->CompleteInitialize();
        LoadRewarded();
        ads->CompleteLoad(AdFormat::Interstitial, Units().interstitialUnitId);
    }
    void LoadRewarded() { ads->CompleteLoad(AdFormat::Rewarded, Units().rewardUnitId); }
    const AdUnitSettings& Units() const {
        return *world->GetSystem<Assets>().Load<AdUnitSettings>("settings/AdUnits.json");
    }

    // A press and a release at the centre of the element, as a finger would.
    void Tap(const std::string& path) {
        std::string why;
        const std::optional<Vec2> point = world->GetSystem<UiSystem>().TapPoint(path, why);
        ASSERT_TRUE(point) << path << ": " << why;
        world->GetSystem<UiSystem>().PostPointer(PointerPhase::Down, *point);
        world->GetSystem<UiSystem>().PostPointer(PointerPhase::Up, *point);
        Frames(1);
    }
    bool Shown(const std::string& path) {
        std::string why;
        return world->GetSystem<UiSystem>().TapPoint(path, why).has_value();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame(Frame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Frame + 0.5f)); }

    ScreensController& Screens() const { return *UiManager::Instance()->ScreensController(); }
    Object& Find(const std::string& path) const {
        Object* found = boot->FindChild(path);
        if (!found) throw std::runtime_error("no object " + path + " in the boot scene");
        return *found;
    }

    Object* boot = nullptr;
    FakeAdNetwork* ads = nullptr;
    FakeUrlOpener* browser = nullptr;
    RecordingMobileAnalytics* analytics = nullptr;

private:
    void InstallServices() {
        Platform& platform = world->GetSystem<Platform>();
        auto network = std::make_unique<FakeAdNetwork>();
        ads = network.get();
        platform.SetAdNetwork(std::move(network));
        auto opener = std::make_unique<FakeUrlOpener>();
        browser = opener.get();
        platform.SetUrlOpener(std::move(opener));
        auto recording = std::make_unique<RecordingMobileAnalytics>();
        analytics = recording.get();
        platform.SetAnalytics(std::move(recording));
    }
};

} // namespace hf::game::test
