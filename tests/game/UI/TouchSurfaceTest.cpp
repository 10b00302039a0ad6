/*
 * Sends pointer events into a booted game and checks what a press sets off: it raises the event
 * that counter tallies, swaps the lobby for the in-game screen, moves and feeds the joystick, and
 * closes an open shop. The Win, Fail, RateUs and PopUp screens must stop the press before any of
 * that. Results are read back through Shown, the joystick singleton and the shop panel's position.
 */
#include <gtest/gtest.h>

#include "support/BootFixture.h"
#include "game/UI/BaseScreen.h"
#include "game/Player/Joystick/VariableJoystick.h"
#include "game/UI/ShopScreen.h"

namespace hf::game::test {
namespace {

class TouchSurfaceTest : public BootFixture {
protected:
    TouchSurfaceTest() : BootFixture(BootedUi) {}
    // The first screen of the type decides, by its canvas flag. A type without a screen also gives
    // false, so a false answer alone does not prove that the screen exists.
    bool Shown(ScreenType type) {
        for (const auto& screen : Screens().Screens())
            if (screen->ScreenType() == type) return screen->GetComponent<Canvas>()->Enabled();
        return false;
    }
    RectTransform& JoystickBackground() { return *VariableJoystick::Instance()->background; }
};

TEST_F(TouchSurfaceTest, EveryPressStartsPlayAndIsHandedToTheJoystick) {
    ASSERT_TRUE(Shown(ScreenType::Lobby));
    Pointer(PointerPhase::Down, {400, 800});
    EXPECT_EQ(counter->raises, 1);
    EXPECT_TRUE(Shown(ScreenType::InGame));
    EXPECT_FALSE(Shown(ScreenType::Lobby));
    EXPECT_TRUE(Find("UI/JoystickCanvas/VariableJoystick/Joystick").ActiveSelf());
    // A floating joystick's background comes under the finger.
    JoystickBackground().SyncTransform();
    EXPECT_NEAR(JoystickBackground().GetTransform().Position().x, 400, 0.5f);
    EXPECT_NEAR(JoystickBackground().GetTransform().Position().y, 800, 0.5f);

    Pointer(PointerPhase::Drag, {400 + 190, 800});  // one background radius to the right
    EXPECT_NEAR(VariableJoystick::Instance()->Horizontal(), 1, 1e-3f);
    EXPECT_NEAR(VariableJoystick::Instance()->Vertical(), 0, 1e-3f);
    Pointer(PointerPhase::Up, {590, 800});
    EXPECT_EQ(VariableJoystick::Instance()->Input(), Vec2(0));

    Pointer(PointerPhase::Down, {700, 1200});  // during play, again
    EXPECT_EQ(counter->raises, 2);
    EXPECT_TRUE(Shown(ScreenType::InGame));
}

TEST_F(TouchSurfaceTest, TheLevelEndAndDialogScreensBlockIt) {
    for (ScreenType type : {ScreenType::Win, ScreenType::Fail, ScreenType::RateUs, ScreenType::PopUp}) {
        SCOPED_TRACE(ScreenTypeName(type));
        Screens().ActivateCertainScreen(type);
        Pointer(PointerPhase::Down, {562, 1218});
        Pointer(PointerPhase::Up, {562, 1218});
        // The count is not reset between passes, so a press that gets through on one screen fails
        // the later passes too.
        EXPECT_EQ(counter->raises, 0);
        EXPECT_TRUE(Shown(type));
    }
}

TEST_F(TouchSurfaceTest, TheFirstPressClosesAnOpenShop) {
    ShopScreen& shop = *ShopScreen::Instance();
    shop.shopButton->onClick.Raise();
    // The panel slides over a number of frames; 40 let it come to rest before its position is
    // compared.
    Frames(40);
    ASSERT_NEAR(shop.shopRectTransform->anchoredPosition.x, ShopScreen::OpenX, 1e-3f);
    Pointer(PointerPhase::Down, {562, 300});  // below the panel
    EXPECT_EQ(counter->raises, 1);
    Frames(40);
    EXPECT_NEAR(shop.shopRectTransform->anchoredPosition.x, ShopScreen::ClosedX, 1e-3f);
}

} // namespace
} // namespace hf::game::test
