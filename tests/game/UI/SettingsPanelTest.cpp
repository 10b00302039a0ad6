/*
 * Builds a settings panel by hand and drives it through its click handlers and through game
 * events. SetUp() creates the objects under an inactive root and fills in the references; each
 * test then calls Start(), which sets the network state, activates the root and runs a frame. The
 * results are read from the canvas, the rate entry, the panel's height and the button tints, and
 * for saving from the stored text. No test taps the screen, so layout and hit areas play no part
 * here.
 */
#include "game/UI/SettingsPanel.h"

#include <gtest/gtest.h>

#include "game/GameEvents.h"
#include "game/Managers/SoundManager.h"
#include "support/GameStateFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hf::game::test {
namespace {

class SettingsPanelTest : public GameStateFixture {
protected:
    static inline const Color Grey{0.4f, 0.4f, 0.4f, 1};

    void SetUp() override {
        store = &CreateStore();
        Object& root = world->CreateObject("Settings");
        // Kept inactive until Start(), so that the panel does not come to life while its
        // references are still null.
        root.SetActive(false);
        sound = &root.AddComponent<SoundManager>();
        settings = &root.AddComponent<SettingsPanel>();
        settings->settingsButton = &AddButton("SettingsButton", root);
        settings->soundButton = &AddButton("Sound", root);
        settings->vibroButton = &AddButton("Vibration", root);
        settings->rateButton = &AddButton("Rate", root);
        Object& panel = world->CreateObject("Panel", &root);
        settings->panelRectTransform = &panel.AddComponent<RectTransform>();
        // This is the height with the rate entry; hiding the entry takes 120 off it, which gives
        // the 405 expected below.
        settings->panelRectTransform->sizeDelta = Vec2(700, 525);
        settings->panel = &panel.AddComponent<Canvas>();
        settings->panel->SetEnabled(false);
        // The entry that is shown and hidden is the rate button's own object, so EntryShown() and
        // the button refer to the same thing.
        settings->rateUsButton = &settings->rateButton->GetObject();
        settings->inactiveButtonsColor = Grey;
    }

    // The image is needed as well as the button, because TintOf() reads the colour from the image
    // on the same object.
    Button& AddButton(const char* name, Object& parent) {
        Object& object = world->CreateObject(name, &parent);
        object.AddComponent<RectTransform>();
        object.AddComponent<Image>();
        return object.AddComponent<Button>();
    }

    void Start(bool online) {
        // Set before the activation, since the entry's first state depends on the network found at
        // the start.
        world->GetSystem<Platform>().SetNetworkReachability(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                                   : NetworkReachability::NotReachable);
        settings->GetObject().SetActive(true);
        world->Frame(0.02f);
    }
    // Changes the platform's state only and runs no frame; the tests click the settings button
    // afterwards to see the panel take it in.
    void SetOnline(bool online) {
        world->GetSystem<Platform>().SetNetworkReachability(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                                   : NetworkReachability::NotReachable);
    }
    bool EntryShown() const { return settings->rateUsButton->ActiveSelf(); }
    float Height() const { return settings->panelRectTransform->sizeDelta.y; }
    static Color TintOf(const Button& button) { return button.GetComponent<Image>()->color; }

    GameValues* store = nullptr;
    SoundManager* sound = nullptr;
    SettingsPanel* settings = nullptr;
};

TEST_F(SettingsPanelTest, TheRateEntryFollowsTheNetworkTheRatingAndAnOpenDialog) {
    Start(false);
    EXPECT_FALSE(EntryShown()) << "offline at start";
    SetOnline(true);
    // The handler toggles: this click opens the panel and the next one closes it. On both clicks
    // the entry is brought up to date with the network.
    settings->OnSettingsButtonClick();
    EXPECT_TRUE(settings->panel->Enabled());
    EXPECT_TRUE(EntryShown());
    EXPECT_EQ(Height(), 525);
    EXPECT_EQ(settings->panelRectTransform->sizeDelta.x, 700) << "the width stays";
    SetOnline(false);
    settings->OnSettingsButtonClick();
    EXPECT_FALSE(settings->panel->Enabled());
    EXPECT_FALSE(EntryShown());
    EXPECT_EQ(Height(), 405);

    // A dialog opened: the first close leaves the entry hidden, the second shows it again.
    SetOnline(true);
    GameEvents::RateUsOpen.Raise();
    settings->OnSettingsButtonClick();
    EXPECT_FALSE(EntryShown()) << "no entry while a dialog is open";
    // An answer given from the settings raises RateUsClose twice, as the dialog's own tests count,
    // so the entry is due back only after the second.
    GameEvents::RateUsClose.Raise();
    EXPECT_FALSE(EntryShown());
    GameEvents::RateUsClose.Raise();
    EXPECT_TRUE(EntryShown());

    // The rating is stored first and announced second. From then on neither a click nor another
    // close may bring the entry back, although the network is up.
    GameValues::AlreadyRateUs();
    GameEvents::Rated.Raise();
    EXPECT_FALSE(EntryShown());
    settings->OnSettingsButtonClick();
    GameEvents::RateUsClose.Raise();
    EXPECT_FALSE(EntryShown()) << "once rated, never again";
}

TEST_F(SettingsPanelTest, SwitchesChangeTheSettingsAtOnceAndAreSavedAtTheNextSavePoint) {
    Start(true);
    // White is the tint of a switch that is on; the configured grey marks one that is off.
    EXPECT_EQ(TintOf(*settings->soundButton), (Color{1, 1, 1, 1}));
    settings->OnSoundButtonClick();
    EXPECT_FALSE(GameValues::Sound());
    EXPECT_FALSE(sound->soundOn) << "the running switch follows";
    EXPECT_EQ(TintOf(*settings->soundButton), Grey);
    settings->OnVibrationButtonClick();
    EXPECT_FALSE(GameValues::Vibration());
    EXPECT_EQ(TintOf(*settings->vibroButton), Grey);
    EXPECT_EQ(Stored().find("\"sound\":false"), std::string::npos) << "not saved before a save point";

    // Pausing the application is the save point used here: the text that was absent just before
    // has to be in the store right after.
    world->SendApplicationPause(true);
    EXPECT_NE(Stored().find("\"sound\":false"), std::string::npos) << Stored();
    EXPECT_NE(Stored().find("\"vibration\":false"), std::string::npos);

    settings->OnSoundButtonClick();
    EXPECT_TRUE(GameValues::Sound());
    EXPECT_TRUE(sound->soundOn);
    EXPECT_EQ(TintOf(*settings->soundButton), (Color{1, 1, 1, 1}));
}

TEST_F(SettingsPanelTest, TheRateEntryAsksByPlayerAndClosesThePanelAsDoTakeOffAndANewLevel) {
    Start(true);
    settings->OnSettingsButtonClick();
    settings->OnRateButtonClick();
    EXPECT_EQ(GameValues::GetRateUsReason(), "by_player");
    EXPECT_FALSE(settings->panel->Enabled());
    // Asking for the dialog hides the entry as well, so it cannot be pressed a second time while
    // the dialog is up.
    EXPECT_FALSE(EntryShown());

    // Opened through the canvas rather than by a click, and again before the second event;
    // otherwise that check would pass on a panel the first event had closed.
    settings->panel->SetEnabled(true);
    GameEvents::StartFlying.Raise();
    EXPECT_FALSE(settings->panel->Enabled());
    settings->panel->SetEnabled(true);
    GameEvents::StartLevel.Raise(LevelConfig());
    EXPECT_FALSE(settings->panel->Enabled());
}

} // namespace
} // namespace hf::game::test
