// The wallet counter of the shipped interface: the one place the wallet changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "game/GameEvents.h"
#include "game/UI/SoftCurrency.h"
#include "support/BootFixture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace hf::game::test {
namespace {

class SoftCurrencyTest : public BootFixture {
protected:
    SoftCurrencyTest() : BootFixture(WithFakeServices) {}
    void SetUp() override { Boot([] { GameValues::AddCurrency(250 - GameValues::GetCurrency()); }); }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) world->Frame(0.0625f);
    }
    Label& Amount() const { return *Find("UI/HudCanvas/SoftCurrency/Amount").GetComponent<Label>(); }
};

TEST_F(SoftCurrencyTest, StartsOnTheSavedWallet) { EXPECT_EQ(Amount().text, "250"); }

// The factor is the elapsed game time itself: the target is reached after 1 s, halves
// going to the even neighbour. Frames of 1/16 s keep the sums exact.
TEST_F(SoftCurrencyTest, CountsToTheNewBalanceInOneSecondOfGameTime) {
    GameEvents::DecreaseSoftCurrency.Raise(250);
    EXPECT_EQ(GameValues::GetCurrency(), 0);
    EXPECT_EQ(Amount().text, "250");  // the first step shows the old balance
    Seconds(2.1f);
    struct Case {
        int change;
        const char* halfway;  // after 0.5 s: 2.5 and 7.5 go to the even 2 and 8
    };
    for (const Case c : {Case{5, "2"}, Case{5, "8"}}) {
        const int start = GameValues::GetCurrency();
        Steps(1);
        GameEvents::AddSoftCurrency.Raise(c.change);
        EXPECT_EQ(GameValues::GetCurrency(), start + c.change);
        Steps(8);
        EXPECT_EQ(Amount().text, c.halfway);
        Steps(8);
        EXPECT_EQ(Amount().text, std::to_string(start + c.change));
        Steps(20);
        EXPECT_EQ(Amount().text, std::to_string(start + c.change));
    }
}

TEST_F(SoftCurrencyTest, SlowMotionStretchesTheCount) {
    world->GetTime().timeScale = 0.25f;
    Steps(1);
    GameEvents::DecreaseSoftCurrency.Raise(200);
    Steps(8);  // half a second of real time: 1/8 s of game time
    EXPECT_EQ(Amount().text, "225");
    Steps(24);
    EXPECT_EQ(Amount().text, "150");
    world->GetTime().timeScale = 1;
}

TEST_F(SoftCurrencyTest, AChangeDuringACountStartsOverFromTheStoreBalance) {
    GameEvents::AddSoftCurrency.Raise(1000);
    Seconds(0.5f);
    GameEvents::AddSoftCurrency.Raise(1000);
    EXPECT_EQ(Amount().text, "1250");  // the store already holds the first grant
    Seconds(2.1f);
    EXPECT_EQ(Amount().text, "2250");
    EXPECT_EQ(GameValues::GetCurrency(), 2250);
}

TEST_F(SoftCurrencyTest, TheFontIsOutlinedDuringPlayAndPlainAfterAnEndWithoutDisturbingTheCount) {
    SoftCurrency& counter = *SoftCurrency::Instance();
    GameEvents::AddSoftCurrency.Raise(100);
    Seconds(0.5f);
    GameEvents::StartGame.Raise();
    EXPECT_EQ(Amount().font, counter.withOutline);
    for (Event<>* end : {&GameEvents::Win, &GameEvents::Fail}) {
        GameEvents::StartGame.Raise();
        end->Raise();
        EXPECT_EQ(Amount().font, counter.withoutOutline);
    }
    GameEvents::RefreshLevel.Raise();
    EXPECT_EQ(Amount().font, counter.withOutline);
    Seconds(0.6f);
    EXPECT_EQ(Amount().text, "350");
}

// Amounts at the edges of the int range: the wallet holds to the range, a negative price
// is refused, and every number the counter shows lies between the old and new balance.
struct WalletCase {
    const char* name;
    int wallet;
    bool add;  // else a price
    int amount;
    int after;
};

TEST_F(SoftCurrencyTest, NoAmountOverflowsTheWalletOrTheCount) {
    constexpr int Top = std::numeric_limits<int>::max(), Bottom = std::numeric_limits<int>::min();
    const WalletCase cases[] = {
        {"reward at the top", Top, true, 100, Top},
        {"reward below the bottom", -5, true, Bottom, Bottom},
        {"the whole wallet as a price", Top, false, Top, 0},
        {"a price of the lowest int", 100, false, Bottom, Top},
        {"a price above the wallet", 100, false, Top, 100},
    };
    for (const WalletCase& c : cases) {
        SCOPED_TRACE(c.name);
        // To the bottom, then up in steps that each fit an int.
        GameValues::AddCurrency(Bottom);
        GameValues::AddCurrency(Bottom);
        for (long long rise = static_cast<long long>(c.wallet) - Bottom; rise > 0; rise -= Top)
            GameValues::AddCurrency(static_cast<int>(std::min<long long>(rise, Top)));
        ASSERT_EQ(GameValues::GetCurrency(), c.wallet);
        (c.add ? GameEvents::AddSoftCurrency : GameEvents::DecreaseSoftCurrency).Raise(c.amount);
        EXPECT_EQ(GameValues::GetCurrency(), c.after);
        const long long low = std::min(c.wallet, c.after), high = std::max(c.wallet, c.after);
        for (int frame = 0; frame < 40; ++frame) {
            const long long shown = std::stoll(Amount().text);
            ASSERT_TRUE(shown >= low && shown <= high) << Amount().text << " at frame " << frame;
            Steps(1);
        }
        EXPECT_EQ(Amount().text, std::to_string(c.after));
    }
}

TEST_F(SoftCurrencyTest, AChangeWhileTheCounterIsDisabledReachesNeitherLabelNorWallet) {
    SoftCurrency::Instance()->SetEnabled(false);
    GameEvents::AddSoftCurrency.Raise(1000);
    Seconds(1.1f);
    EXPECT_EQ(GameValues::GetCurrency(), 250);
    EXPECT_EQ(Amount().text, "250");
}

// However many digits the wallet holds (it takes ten), the amount keeps inside the room
// between the coin and the end of its pill.
TEST_F(SoftCurrencyTest, EveryAmountKeepsClearOfTheCoinInsideThePill) {
    const auto span = [this](const std::string& path) {
        const auto corners = Find(path).GetComponent<RectTransform>()->WorldCorners();
        return Vec2(corners[0].x, corners[2].x);
    };
    const Vec2 pill = span("UI/HudCanvas/SoftCurrency");
    const Vec2 coin = span("UI/HudCanvas/SoftCurrency/Coin");
    const Vec2 room = span("UI/HudCanvas/SoftCurrency/Amount");
    EXPECT_GT(room.x, coin.y) << "the amount's box starts on the coin";
    EXPECT_LE(room.y, pill.y);
    for (const int wallet : {7, 123456, 2147483647}) {
        GameEvents::AddSoftCurrency.Raise(wallet - GameValues::GetCurrency());
        Seconds(2.1f);
        ASSERT_EQ(Amount().text, std::to_string(wallet));
        const float box = Find("UI/HudCanvas/SoftCurrency/Amount").GetComponent<RectTransform>()->Size().x;
        EXPECT_LE(Amount().LayoutLines().at(0).width, box + 0.5f) << wallet << " runs out of its box";
    }
}

} // namespace
} // namespace hf::game::test
