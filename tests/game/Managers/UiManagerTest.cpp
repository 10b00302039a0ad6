/*
 * Checks the manager that switches the joystick as levels start and end. StartGame turns it on,
 * and any of four stop events turns it off, but only while the manager is enabled. The booted
 * screens supply the joystick and the controller, and the last test leaves both out to see what is
 * reported.
 */
#include <gtest/gtest.h>

#include "support/ScreensFixture.h"

namespace hf::game::test {
namespace {

using UiManagerTest = ScreensFixture;

TEST_F(UiManagerTest, IsTheInstanceAndOwnsTheScreensController) {
    Boot(GameList);
    ASSERT_TRUE(UiManager::Instance());
    EXPECT_EQ(UiManager::Instance().Get(), &Manager());
    EXPECT_EQ(Manager().ScreensController(), &Controller());
}

TEST_F(UiManagerTest, StartGameSwitchesTheJoystickOnAndEachStopEventSwitchesItOff) {
    Boot(GameList);
    ASSERT_FALSE(joystick->ActiveSelf());  // its authored state until the first event

    const std::pair<const char*, const Event<>*> stops[] = {{"Win", &GameEvents::Win},
                                                            {"FinishAnimation", &GameEvents::FinishAnimation},
                                                            {"Deactivate", &GameEvents::Deactivate},
                                                            {"Fail", &GameEvents::Fail}};
    // Each round starts from a joystick that is on, so every event has to switch it off by itself.
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        GameEvents::StartGame.Raise();
        EXPECT_TRUE(joystick->ActiveSelf());
        stop->Raise();
        EXPECT_FALSE(joystick->ActiveSelf());
        // The handler sets a state and does not toggle it, so a repeated stop changes nothing.
        stop->Raise();  // however many arrive
        EXPECT_FALSE(joystick->ActiveSelf());
    }
    GameEvents::Fail.Raise();
    GameEvents::Win.Raise();
    GameEvents::StartGame.Raise();  // the next level or a restart
    EXPECT_TRUE(joystick->ActiveSelf());
}

TEST_F(UiManagerTest, ADisabledManagerLeavesTheJoystickAlone) {
    Boot(GameList);
    Manager().SetEnabled(false);
    GameEvents::StartGame.Raise();
    EXPECT_FALSE(joystick->ActiveSelf());

    Manager().SetEnabled(true);
    GameEvents::StartGame.Raise();
    ASSERT_TRUE(joystick->ActiveSelf());
    Manager().SetEnabled(false);
    // Being disabled works in both directions: a joystick that is on stays on, even after a stop
    // event.
    GameEvents::Fail.Raise();
    EXPECT_TRUE(joystick->ActiveSelf());
}

TEST_F(UiManagerTest, WithoutAControllerItBuildsNothingAndSaysSo) {
    // A scene with nothing but the manager. It still becomes the instance, and the missing
    // controller counts as an error while the missing joystick is only a warning.
    content.Write("scenes/Bare.json", R"({"name": "UI", "components": [{"type": "UiManager"}]})");
    world.Instantiate(*world.GetSystem<Assets>().Load<Template>("scenes/Bare.json"));
    ASSERT_TRUE(UiManager::Instance());
    EXPECT_EQ(UiManager::Instance()->ScreensController(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);    // no controller
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // no joystick
}

} // namespace
} // namespace hf::game::test
