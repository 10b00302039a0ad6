// The shipped settings panel on the road of a level: its button is there in the lobby,
// during play and after every refresh, under the end screens, and its switches are saved.
#include <gtest/gtest.h>

#include "game/GameEvents.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/SoundManager.h"
#include "support/BootFixture.h"
#include "engine/ui/Canvas.h"

namespace hf::game::test {
namespace {

constexpr const char* SettingsButton = "UI/Settings/SettingsButton";
constexpr const char* SoundButton = "UI/Settings/SettingsPanel/SoundButton";

class SettingsPanelRoadTest : public BootFixture {
protected:
    SettingsPanelRoadTest() : BootFixture(WithFakeServices) {}
    void SetUp() override {
        Boot();
        Seconds(1.1f);
    }
    bool PanelOpen() const { return Find("UI/Settings/SettingsPanel").GetComponent<Canvas>()->Enabled(); }
    // Opens the panel by its button, as a finger would, and closes it again.
    void OpenAndClose() {
        Tap(SettingsButton);
        EXPECT_TRUE(PanelOpen());
        Tap(SettingsButton);
        EXPECT_FALSE(PanelOpen());
    }
};

TEST_F(SettingsPanelRoadTest, TheButtonIsThereDuringPlayAndAfterAWinOrAFail) {
    OpenAndClose();
    Tap("TouchCanvas/TouchSurface");  // the first touch: play starts
    ASSERT_EQ(Screens().GetCurrentScreen(), ScreenType::InGame);
    OpenAndClose();

    GameManager::isWon = true;
    GameEvents::Win.Raise();
    ASSERT_EQ(Screens().GetCurrentScreen(), ScreenType::Win);
    EXPECT_FALSE(Shown(SettingsButton)) << "the win screen lies over it";
    Tap("UI/Screens/WinScreen/NextButton");
    ASSERT_EQ(Screens().GetCurrentScreen(), ScreenType::InGame);
    OpenAndClose();

    GameEvents::Fail.Raise();
    Seconds(1.1f);
    ASSERT_EQ(Screens().GetCurrentScreen(), ScreenType::Fail);
    EXPECT_FALSE(Shown(SettingsButton)) << "the fail screen lies over it";
    GameManager::isWon = false;
    Tap("UI/Screens/FailScreen/TryAgainButton");
    ASSERT_EQ(Screens().GetCurrentScreen(), ScreenType::InGame);
    OpenAndClose();
}

TEST_F(SettingsPanelRoadTest, TheSoundSwitchTappedDuringPlayIsSavedForTheNextLaunch) {
    Tap("TouchCanvas/TouchSurface");
    Tap(SettingsButton);
    Tap(SoundButton);
    EXPECT_FALSE(GameValues::Sound());
    EXPECT_FALSE(SoundManager::Instance()->soundOn);

    RelaunchGame();
    EXPECT_FALSE(GameValues::Sound());
    EXPECT_FALSE(SoundManager::Instance()->soundOn);
    Tap(SettingsButton);
    Tap(SoundButton);
    EXPECT_TRUE(GameValues::Sound());
}

} // namespace
} // namespace hf::game::test
