/*
 * Boots the shipped scene and checks which of its screens are visible and which of them stop the
 * pointer. The constructor must instantiate the scene before it asks UiManager for the controller,
 * which then serves both helpers. Shows and Hits take an index into the controller's list of
 * screens, so the order of that list, checked by the first test, ties an index to a screen type.
 */
#include <gtest/gtest.h>

#include "game/UI/BaseScreen.h"
#include "support/GameStateFixture.h"
#include "game/Managers/UiManager.h"
#include "game/ScreensController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace hf::game::test {
namespace {

class ShippedScreensTest : public GameStateFixture {
protected:
    ShippedScreensTest() {
        world->Instantiate(*world->GetSystem<Assets>().Load<Template>("scenes/Boot.json"));
        controller = UiManager::Instance()->ScreensController();
    }

    bool Shows(std::size_t index) { return controller->Screens().at(index)->GetComponent<Canvas>()->Enabled(); }

    // Is what the pointer hits at that point part of the screen.
    bool Hits(std::size_t index, Vec2 point) {
        // The layout is refreshed before the ray is cast, so that a screen switched on just before
        // is hit where it now lies.
        UiSystem& ui = world->GetSystem<UiSystem>();
        ui.RefreshLayout();
        const Object* hit = ui.Raycast(point);
        // Hitting nothing and hitting an element of another screen both give false.
        return hit && hit->IsChildOf(controller->Screens().at(index)->GetObject());
    }

    ScreensController* controller = nullptr;
};

TEST_F(ShippedScreensTest, TheBootSceneBuildsTheListedScreensWithOnlyTheLobbyVisible) {
    ASSERT_NE(controller, nullptr);
    const std::vector<ScreenType> types{ScreenType::Lobby, ScreenType::InGame, ScreenType::Win,
                                        ScreenType::Fail,  ScreenType::RateUs, ScreenType::PopUp};
    ASSERT_EQ(controller->Screens().size(), types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(controller->Screens()[i]->ScreenType(), types[i]) << i;
        EXPECT_EQ(Shows(i), i == 0) << i;
    }
    EXPECT_EQ(controller->currentScreen, ScreenType::Lobby);
    const Object* joystick = world->Find("Boot")->FindChild("UI/JoystickCanvas/VariableJoystick/Joystick");
    ASSERT_NE(joystick, nullptr);
    EXPECT_FALSE(joystick->ActiveSelf());
    // Every sprite, font and template the interface names is there and valid.
    EXPECT_EQ(log.Count(LogLevel::Warning, "missing asset"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ShippedScreensTest, DialogScreensBlockWhatLiesUnderThemAndPlayScreensLetPressesThrough) {
    // The points lie far apart, some close to the borders. A dialog that blocked presses only on a
    // panel in its middle would fail here.
    const Vec2 points[] = {{562, 1218}, {30, 30}, {1095, 1218}, {562, 2400}};
    for (std::size_t i = 0; i < controller->Screens().size(); ++i) {
        const ScreenType type = controller->Screens()[i]->ScreenType();
        SCOPED_TRACE(ScreenTypeName(type));
        controller->ActivateCertainScreen(type);
        // Lobby and InGame must let presses through; Win, Fail, RateUs and PopUp must catch them
        // at all four points.
        const bool blocks = type != ScreenType::Lobby && type != ScreenType::InGame;
        for (const Vec2& point : points) EXPECT_EQ(Hits(i, point), blocks) << point.x << ", " << point.y;
    }
}

} // namespace
} // namespace hf::game::test
