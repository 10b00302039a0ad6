// The shop in the shipped boot scene across a level end and the next level.
#include <gtest/gtest.h>

#include "support/BootFixture.h"
#include "game/UI/ShopScreen.h"
#include "engine/ui/Canvas.h"

namespace hf::game::test {
namespace {

class ShopLevelFlowTest : public BootFixture {
protected:
    ShopLevelFlowTest() : BootFixture(BootedUi) {}
};

TEST_F(ShopLevelFlowTest, TheNextLevelOrAReplayShowsTheShopHiddenByTheLevelEnd) {
    Canvas& canvas = *ShopScreen::Instance()->GetComponent<Canvas>();  // its root
    ASSERT_TRUE(canvas.Enabled());
    for (Event<>* next : {&GameEvents::RefreshLevel, &GameEvents::RestartSameLevel}) {
        for (Event<>* end : {&GameEvents::Win, &GameEvents::Fail}) {
            end->Raise();
            EXPECT_FALSE(canvas.Enabled());
            // The end screen is recorded, yet the creation records InGame before it unhides.
            Screens().SetCurrentScreen(end == &GameEvents::Win ? ScreenType::Win : ScreenType::Fail);
            next->Raise();
            EXPECT_TRUE(canvas.Enabled());
            EXPECT_EQ(Screens().GetCurrentScreen(), ScreenType::InGame);
            Frames(1);
        }
    }
}

} // namespace
} // namespace hf::game::test
