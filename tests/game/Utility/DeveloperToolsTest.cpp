/*
 * Exercises the developer options through the debug panel, as a user of the panel would, and the
 * frame rate label through a table of frame lengths. The panel is filled by the start-up hook, so
 * the fixture runs that hook before looking anything up. Properties and actions are then found by
 * name, and their effects are read from static switches, stored values and events. These outlive a
 * single World, which is why the tests put them back.
 */
#include "game/Utility/DevOptions.h"
#include "game/Utility/FPS.h"

#include <gtest/gtest.h>

#include "game/GameEvents.h"
#include "game/Managers/AdsController.h"
#include "support/GameStateFixture.h"
#include "game/Player/SwordController.h"
#include "game/UI/UIDisabler.h"
#include "engine/core/StartupHooks.h"
#include "engine/platform/DebugPanelRegistry.h"
#include "engine/testing/FakeAdNetwork.h"
#include "engine/ui/Label.h"

namespace hf::game::test {
namespace {

// The events take plain functions here, so the tallies live at file level and SetUp has to zero
// them for each test.
int wins = 0;
void CountWin() { ++wins; }
int added = 0;
void CountCurrency(int amount) { added += amount; }

class DevOptionsTest : public GameStateFixture {
protected:
    void SetUp() override {
        CreateStore();
        wins = 0;
        added = 0;
        GameEvents::Win.Subscribe(&CountWin);
        GameEvents::AddSoftCurrency.Subscribe(&CountCurrency);
        world->GetSystem<StartupHooks>().SceneLoaded();
        panel = world->GetSystem<DebugPanelRegistry>().Find(DevOptions::PanelName);
        ASSERT_NE(panel, nullptr) << "the start-up hook registers the options";
    }
    void TearDown() override {
        // The events are static: a handler left subscribed would be counted twice once the next
        // SetUp subscribes it again.
        GameEvents::Win.Unsubscribe(&CountWin);
        GameEvents::AddSoftCurrency.Unsubscribe(&CountCurrency);
    }
    // The lookup result is dereferenced unchecked, so a name has to be one that DevOptions
    // registers.
    const DebugPanelRegistry::Property& Property(const char* name) const { return *panel->FindProperty(name); }
    void Run(const char* action) const { panel->FindAction(action)->run(); }

    DebugPanelRegistry::Container* panel = nullptr;
};

// Writing is 1-based and storing is 0-based: 5 is stored as 4, while _level keeps the 5 as
// written. With 0 and -3 neither the win count nor the stored level changes.
TEST_F(DevOptionsTest, LevelShowsTheStoredLevelAndWritingOneWinsThenStoresIt) {
    EXPECT_EQ(std::get<int>(Property("Level").Get()), 0) << "the first level reads 0";
    Property("Level").Set(5);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(GameValues::GetCurrentLevel(), 4) << "the label numbers it as level 5";
    EXPECT_EQ(DevOptions::Current()._level, 5);
    for (int refused : {0, -3}) Property("Level").Set(refused);
    EXPECT_EQ(wins, 1) << "values below 1 raise nothing";
    EXPECT_EQ(GameValues::GetCurrentLevel(), 4);
}

TEST_F(DevOptionsTest, TheOptionsActOnTheirSingletons) {
    Property("GodMode").Set(true);
    EXPECT_TRUE(SwordController::GodMode);
    // Written past the panel, to show that the property reads the live switch and not a remembered
    // value. It also restores the default for later tests.
    SwordController::GodMode = false;
    EXPECT_FALSE(std::get<bool>(Property("GodMode").Get()));

    Run("Get1000Gems");
    EXPECT_EQ(added, 1000);

    Property("EnableAds").Set(false);
    EXPECT_FALSE(AdsController::adsEnable);
    AdsController::adsEnable = true;
    EXPECT_TRUE(std::get<bool>(Property("EnableAds").Get()));

    auto network = std::make_unique<FakeAdNetwork>();
    // Keeps access to the network after the platform takes ownership of it.
    FakeAdNetwork& ads = *network;
    world->GetSystem<Platform>().SetAdNetwork(std::move(network));
    Run("ShowMediationDebugger");
    EXPECT_EQ(ads.MediationDebuggerShows(), 1);

    Run("DisableUI");  // no interface yet: nothing to hide, nothing breaks
    EXPECT_FALSE(UIDisabler::disableBlood);
    Object& ui = world->CreateObject("UI");
    ui.AddComponent<UIDisabler>();
    Run("DisableUI");
    EXPECT_TRUE(UIDisabler::disableBlood);
    Run("EnableUI");
    EXPECT_FALSE(UIDisabler::disableBlood);
}

// Each case: real frame seconds, time scale, frames (each followed by a frame of no real
// time where asked), the label after them ("" unchanged).
TEST(FPSTest, TheLabelShowsTheMeanOfTruncatedRatesOverAWindowOfGameTime) {
    struct Case {
        const char* name;
        float frameSeconds;
        float timeScale;
        int frames;
        const char* label;
        bool zeroFrameAfterEach = false;
    };
    const Case cases[] = {
        {"0.0167 s counts as 59", 0.0167f, 1, 18, "59"},
        {"15 frames of 0.02 s stay under 0.3", 0.02f, 1, 15, ""},
        {"the 16th closes the window", 0.02f, 1, 16, "50"},
        {"slow motion stretches the window", 0.02f, 0.2f, 16, ""},
        {"time scale 0 never closes it", 0.02f, 0, 100, ""},
        {"frames of no real time are left out", 0.02f, 1, 16, "50", true},
    };
    for (const Case& c : cases) {
        World world;
        Object& object = world.CreateObject("FPS");
        // Kept inactive until the label is wired, so that the component does not wake up without
        // it.
        object.SetActive(false);
        FPS& fps = object.AddComponent<FPS>();
        fps.text = &world.CreateObject("Label").AddComponent<Label>();
        object.SetActive(true);
        EXPECT_EQ(world.GetSystem<Platform>().TargetFrameRate(), 60) << c.name;
        world.GetTime().timeScale = c.timeScale;
        for (int i = 0; i < c.frames; ++i) {
            world.Frame(c.frameSeconds);
            // A frame of no real time has no finite rate; counting it would spoil the mean of 50.
            if (c.zeroFrameAfterEach) world.Frame(0);
        }
        EXPECT_EQ(fps.text->text, c.label) << c.name;
    }
}

} // namespace
} // namespace hf::game::test
