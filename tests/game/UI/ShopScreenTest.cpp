/*
 * Drives a shop built from an inline template by raising button clicks and game events, then reads
 * back the panel's x, the card list's size and the canvas's enabled flag. The fixture boots the
 * game's screen list first, because the screen recorded by its controller decides whether a hidden
 * shop comes back. Slides take several frames, so immediate effects are checked straight after the
 * raise and end positions after Settle. The closing test hangs a weapon card under the shop and
 * checks that it stays inert without its configuration.
 */
#include <gtest/gtest.h>

#include "support/ScreensFixture.h"
#include "game/UI/ShopScreen.h"
#include "game/UI/WeaponItem.h"
#include "engine/platform/AdNetwork.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tween.h"

namespace hf::game::test {
namespace {

// Listens only while enabled: OnEnable subscribes and OnDisable clears, so a disabled counter
// keeps its total but adds nothing.
class ShopOpenedCounter : public Component {
public:
    int raises = 0;
    void OnEnable() override { _subscriptions.Add(GameEvents::ShopOpened, this, &ShopOpenedCounter::Hear); }
    void OnDisable() override { _subscriptions.Clear(); }

private:
    Subscriptions _subscriptions;
    void Hear() { ++raises; }
};

// The game's screen list and a shop beside it: a panel at x 1125 (closed) whose card
// list is 600 x 900, and its two buttons.
class ShopScreenTest : public ScreensFixture {
protected:
    ShopScreenTest() {
        Boot(GameList);
        content.Write("ui/Shop.json", R"({"name": "Shop", "id": "shop", "components": [
            {"type": "Canvas"},
            {"type": "ShopScreen", "fields": {"root": {"ref": "shop"}, "shopButton": {"ref": "open"},
              "closeShopButton": {"ref": "close"}, "shopRectTransform": {"ref": "panel"}, "scrollRect": {"ref": "cards"}}}],
          "children": [
            {"name": "Panel", "id": "panel", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [1125, 0]}}],
             "children": [{"name": "Cards", "id": "cards", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [600, 900]}}]}]},
            {"name": "Open", "id": "open", "components": [{"type": "Button"}]},
            {"name": "Close", "id": "close", "components": [{"type": "Button"}]}]})");
        // The template must be written before this load. Its refs are resolved by id, which is why
        // the pointers below can be taken from the shop's own fields instead of being looked up by
        // name.
        Object& object = world.Instantiate(*world.GetSystem<Assets>().Load<Template>("ui/Shop.json"));
        shop = object.GetComponent<ShopScreen>();
        canvas = object.GetComponent<Canvas>();
        panel = shop->shopRectTransform.Get();
        cards = shop->scrollRect.Get();
        open = shop->shopButton.Get();
        close = shop->closeShopButton.Get();
        opened = &world.CreateObject("counter").AddComponent<ShopOpenedCounter>();
    }

    // 40 frames of 1/60 s are about 0.67 s, which must outlast a slide, since the tests compare
    // the panel with its exact end position afterwards. A longer slide would need more frames
    // here.
    void Settle() {
        for (int frame = 0; frame < 40; ++frame) world.Frame(1.0f / 60);
    }
    float PanelX() const { return panel->anchoredPosition.x; }

    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* cards = nullptr;
    Button* open = nullptr;
    Button* close = nullptr;
    ShopScreen* shop = nullptr;
    ShopOpenedCounter* opened = nullptr;
};

TEST_F(ShopScreenTest, IsTheInstance) { EXPECT_EQ(ShopScreen::Instance().Get(), shop); }

TEST_F(ShopScreenTest, TheButtonsSlideThePanelInAndOutAndClosingCollapsesTheCardList) {
    open->onClick.Raise();
    EXPECT_EQ(opened->raises, 1);  // at once, while the slide has just begun
    EXPECT_TRUE(world.GetSystem<Tween>().IsTweening(*panel));
    Settle();
    EXPECT_FLOAT_EQ(PanelX(), ShopScreen::OpenX);
    EXPECT_EQ(cards->sizeDelta, Vec2(600, 900));

    close->onClick.Raise();
    EXPECT_EQ(cards->sizeDelta, Vec2(0, 900));  // at once, the height kept
    Settle();
    EXPECT_FLOAT_EQ(PanelX(), ShopScreen::ClosedX);
    // Still 1 after a full open and close: the closing button does not raise ShopOpened.
    EXPECT_EQ(opened->raises, 1);
}

TEST_F(ShopScreenTest, RevealSlidesOutAndLeavesTheCardList) {
    open->onClick.Raise();
    Settle();
    // Ends at the same x as the closing button, but the card list keeps its 600 width, where
    // closing would set it to 0.
    shop->RevealShop();
    Settle();
    EXPECT_FLOAT_EQ(PanelX(), ShopScreen::ClosedX);
    EXPECT_EQ(cards->sizeDelta, Vec2(600, 900));
}

TEST_F(ShopScreenTest, LevelEndsAndTheRatingDialogHideTheCanvasAndCloseThePanel) {
    for (Event<>* hide : {&GameEvents::Win, &GameEvents::Fail, &GameEvents::RateUsOpen}) {
        // The previous round left the canvas hidden, so it is shown again to make the check after
        // the raise prove something.
        canvas->SetEnabled(true);
        open->onClick.Raise();
        Settle();
        hide->Raise();
        EXPECT_FALSE(canvas->Enabled());
        EXPECT_EQ(cards->sizeDelta.x, 0);
        Settle();
        EXPECT_FLOAT_EQ(PanelX(), ShopScreen::ClosedX);
        // Hiding set the width to 0. Without this reset the next round's width check would pass
        // even if its event did nothing.
        cards->sizeDelta.x = 600;
    }
}

TEST_F(ShopScreenTest, ItComesBackUnlessTheRecordedScreenEndsTheLevel) {
    struct Case {
        ScreenType recorded;
        bool shown;
    };
    const Case cases[] = {{ScreenType::Lobby, true},  {ScreenType::InGame, true}, {ScreenType::RateUs, true},
                          {ScreenType::Win, false},   {ScreenType::Fail, false},  {ScreenType::PopUp, false}};
    // Three events times six recorded screens give 18 combinations, each starting from a hidden
    // canvas.
    for (Event<>* unhide : {&GameEvents::RateUsClose, &GameEvents::RefreshLevel, &GameEvents::RestartSameLevel}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(ScreenTypeName(c.recorded));
            // Win hides the canvas first, so a shown shop can only come from the unhide event. The
            // screen is recorded after it, so that the case's value is the one in force when that
            // event arrives.
            GameEvents::Win.Raise();
            Controller().SetCurrentScreen(c.recorded);
            unhide->Raise();
            EXPECT_EQ(canvas->Enabled(), c.shown);
        }
    }
}

TEST_F(ShopScreenTest, ACardWithoutAWeaponConfigurationIsReportedAndItsButtonsDoNothing) {
    // All three button fields refer to the card's single Button, so one click below reaches
    // whatever the card has attached to any of them.
    content.Write("ui/Card.json", R"({"name": "Card", "id": "card", "components": [
        {"type": "WeaponItem", "fields": {"buyButton": {"ref": "card"}, "button": {"ref": "card"}, "watchAdButton": {"ref": "card"}}},
        {"type": "Button"}]})");
    Object& card = world.Instantiate(*world.GetSystem<Assets>().Load<Template>("ui/Card.json"), &shop->GetObject());
    EXPECT_EQ(log.Count(LogLevel::Error, "weapon card 'Card' has no weaponDataConfig"), 1);
    WeaponItem& item = *card.GetComponent<WeaponItem>();
    card.GetComponent<Button>()->onClick.Raise();
    // These calls go straight to the card's methods, without a click, so each has to cope with the
    // absent configuration by itself. The card must end up neither bought nor chosen.
    item.OnSelectWeaponItem();
    item.GetWeaponFromReward({}, {}, {});
    item.Equip();
    EXPECT_FALSE(item.IsBought);
    EXPECT_EQ(shop->ChosenCard(), nullptr);
}

} // namespace
} // namespace hf::game::test
