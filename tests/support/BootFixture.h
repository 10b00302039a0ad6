#pragma once
// The shipped boot scene in a world with fake platform services, run by a fake clock,
// and the ways a test reaches into it: the hero and the sword, objects by path, the
// screens, presses where a finger would press, flights through the pointer.
//
// Options: the frame length (0.02 s gives one physics step a frame, 1/60 s is the
// desktop's frame), the fake ad network, URL opener and analytics to drive and read,
// and the saved record the scene loads (none, one standing at a level, or one edited
// through GameValues before the boot).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Subscriptions.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/FakeAdNetwork.h"
#include "engine/testing/FakeUrlOpener.h"
#include "engine/platform/MemoryMobileAnalytics.h"
#include "engine/ui/JoystickBase.h"
#include "engine/ui/UiSystem.h"
#include "game/Creators/CharacterCreator.h"
#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "game/Managers/UiManager.h"
#include "game/Player/Player.h"
#include "game/Player/SwordController.h"
#include "game/ScreensController.h"
#include "game/Settings/AdUnitSettings.h"
#include "support/GameStateFixture.h"

namespace hf::game::test {

// Feeds the sword the input an on-screen joystick would give it.
class TestJoystick : public JoystickBase {
public:
    void Push(const Vec2& input) { SetInput(input); }
};

// Counts the hub's StartGame raises.
class StartGameCounter : public Component {
public:
    int raises = 0;
    void OnEnable() override { _subscriptions.Add(GameEvents::StartGame, this, &StartGameCounter::Hear); }
    void OnDisable() override { _subscriptions.Clear(); }

private:
    Subscriptions _subscriptions;
    void Hear() { ++raises; }
};

// One stretch of a flight: the finger pushed at `degrees` (0 = right, 90 = up) for `seconds`.
struct Push {
    float degrees;
    float seconds;
};

struct BootOptions {
    float frameSeconds = 1.0f / 60;  // real seconds of one frame
    bool fakeServices = false;       // fake ad network, URL opener and analytics
    bool bootAtSetUp = false;        // SetUp boots; else the test calls Boot
    bool storeFirst = false;         // a store of the fixture's level list created before the scene's
    int bootFrames = 1;              // frames Boot runs after the scene is built
    bool countStartGame = false;     // a StartGameCounter, made after the scene and before its first frame
};

class BootFixture : public GameStateFixture {
protected:
    static constexpr Vec2 Press{562, 1218};  // the middle of the screen

    explicit BootFixture(BootOptions options = {}) : _options(options) {
        if (_options.fakeServices) InstallServices();
    }

    void SetUp() override {
        if (_options.bootAtSetUp) Boot();
    }

    // The boot scene over the saved record; `prepare` first edits the record through
    // GameValues and saves it.
    void Boot(const std::function<void()>& prepare = {}) {
        if (_options.storeFirst || prepare) CreateStore();
        if (prepare) {
            prepare();
            GameValues::SavePlayerData();
        }
        boot = &world->Instantiate(*world->GetSystem<Assets>().Load<Template>("scenes/Boot.json"));
        if (_options.countStartGame) counter = &world->CreateObject("counter").AddComponent<StartGameCounter>();
        Frames(_options.bootFrames);
    }
    // The boot scene over a record that stands at that level (1 for the first).
    void BootAtLevel(int level) {
        prefs->SetString(Key, "{\"currentLevel\":" + std::to_string(level - 1) + "}");
        Boot();
    }

    // A new world over an empty record and fresh fakes, not booted yet.
    void NewRun() {
        world = std::make_unique<World>();
        Install(std::make_unique<MemoryPreferences>());
        if (_options.fakeServices) InstallServices();
    }

    // The next run over the same saved data: the old one quits (and saves) first.
    void RelaunchGame() {
        world->SendApplicationQuit();
        auto kept = std::make_unique<MemoryPreferences>(*prefs);
        world = std::make_unique<World>();
        Install(std::move(kept));
        if (_options.fakeServices) InstallServices();
        boot = &world->Instantiate(*world->GetSystem<Assets>().Load<Template>("scenes/Boot.json"));
        Frames(1);
    }

    float FrameSeconds() const { return _options.frameSeconds; }

    // What a test checks after every frame.
    virtual void AfterStep() {}

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world->Frame(_options.frameSeconds);
            AfterStep();
        }
    }
    void Seconds(float seconds) { Frames(FrameCount(seconds)); }

    Player& Hero() const { return *CharacterCreator::Current(); }
    SwordController& Sword() const { return *SwordController::Instance(); }
    ScreensController& Screens() const { return *UiManager::Instance()->ScreensController(); }
    Object& Find(const std::string& path) const {
        Object* found = boot->FindChild(path);
        if (!found) throw std::runtime_error("no object " + path + " in the boot scene");
        return *found;
    }

    TestJoystick& AttachJoystick() {
        auto& joystick = world->CreateObject("Joystick").AddComponent<TestJoystick>();
        Sword().joystick = &joystick;
        return joystick;
    }

    // ---- the pointer

    // One pointer event in pixels of the 1125 x 2436 screen, then one frame.
    void Pointer(PointerPhase phase, Vec2 position) {
        world->GetSystem<UiSystem>().PostPointer(phase, position);
        Frames(1);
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
    // The pointer pressed in the middle, pushed 400 pixels toward each direction for its
    // time, and lifted; a frame after every event.
    void Fly(const std::vector<Push>& pushes) {
        UiSystem& ui = world->GetSystem<UiSystem>();
        ui.PostPointer(PointerPhase::Down, Press);
        Frames(1);
        Vec2 at = Press;
        for (const Push& push : pushes) {
            const float radians = glm::radians(push.degrees);
            at = Press + Vec2(std::cos(radians), std::sin(radians)) * 400.0f;
            for (int i = 0; i < FrameCount(push.seconds); ++i) {
                ui.PostPointer(PointerPhase::Drag, at);
                Frames(1);
            }
        }
        ui.PostPointer(PointerPhase::Up, at);
        Frames(1);
    }

    // ---- the fake services

    // The ad network initialised, with one interstitial and one rewarded video loaded.
    void AdsReady() {
        ads->CompleteInitialize();
        LoadRewarded();
        ads->CompleteLoad(AdFormat::Interstitial, Units().interstitialUnitId);
    }
    void LoadRewarded() { ads->CompleteLoad(AdFormat::Rewarded, Units().rewardUnitId); }
    const AdUnitSettings& Units() const { return *world->GetSystem<Assets>().Load<AdUnitSettings>("settings/AdUnits.json"); }

    // ---- what was heard and what stands

    std::size_t Plays() const {
        std::size_t count = 0;
        for (const AudioRecord& record : world->GetSystem<AudioSystem>().SilentBackend()->Records())
            count += record.kind == AudioRecord::Kind::Play;
        return count;
    }
    int LiveRoots(const std::string& name) const {
        int count = 0;
        for (const auto& root : world->Roots()) count += root->Name() == name && !root->IsDestroyed();
        return count;
    }

    Object* boot = nullptr;
    StartGameCounter* counter = nullptr;
    FakeAdNetwork* ads = nullptr;
    FakeUrlOpener* browser = nullptr;
    MemoryMobileAnalytics* analytics = nullptr;

private:
    int FrameCount(float seconds) const { return static_cast<int>(seconds / _options.frameSeconds + 0.5f); }

    void InstallServices() {
        Platform& platform = world->GetSystem<Platform>();
        auto network = std::make_unique<FakeAdNetwork>();
        ads = network.get();
        platform.SetAdNetwork(std::move(network));
        auto opener = std::make_unique<FakeUrlOpener>();
        browser = opener.get();
        platform.SetUrlOpener(std::move(opener));
        auto recording = std::make_unique<MemoryMobileAnalytics>();
        analytics = recording.get();
        platform.SetAnalytics(std::move(recording));
    }

    BootOptions _options;
};

// The hero, enemy and prop tests: one physics step a frame, the store of the fixture's
// level list created before the scene's own, the scene booted at SetUp.
inline constexpr BootOptions PhysicsFrames{.frameSeconds = 0.02f, .bootAtSetUp = true, .storeFirst = true};
// Flights through the pointer: one physics step a frame, the first frame the flight's own.
inline constexpr BootOptions PointerFlights{.frameSeconds = 0.02f, .bootFrames = 0};
// The screens over services the test drives: booted by the test, on a record it may edit.
inline constexpr BootOptions WithFakeServices{.fakeServices = true};
// The screens as the player first sees them, booted at SetUp, StartGame counted.
inline constexpr BootOptions BootedUi{.bootAtSetUp = true, .countStartGame = true};

} // namespace hf::game::test
