// The ad network on this machine: timed answers, the placeholder advertisement over
// the game, rewards before the close, the banner strip and loads that fail on purpose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ContentFolder.h"
#include "support/LogCapture.h"
#include "engine/assets/Assets.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace hf::test {
namespace {

constexpr const char* Unit = "0123456789abcdef";

// Every callback of the network in order, as "<format> <callback>".
class Callbacks : public Component {
public:
    // Tests compare this whole vector, so an extra, missing or misplaced callback fails them as
    // surely as a wrong one.
    std::vector<std::string> log;
    // Must run before Initialize, or "initialised" could be missed. Interstitial loads are not
    // subscribed to, so an interstitial's log goes straight from "initialised" to "INTER
    // displayed".
    void Attach(AdNetwork& ads) {
        ads.onSdkInitialized.Subscribe(this, &Callbacks::Initialised);
        ads.rewarded.loaded.Subscribe(this, &Callbacks::Loaded);
        ads.rewarded.loadFailed.Subscribe(this, &Callbacks::LoadFailed);
        ads.rewarded.displayed.Subscribe(this, &Callbacks::Displayed);
        ads.rewarded.clicked.Subscribe(this, &Callbacks::Clicked);
        ads.rewarded.receivedReward.Subscribe(this, &Callbacks::Reward);
        ads.rewarded.hidden.Subscribe(this, &Callbacks::Hidden);
        ads.interstitial.displayed.Subscribe(this, &Callbacks::Displayed);
        ads.interstitial.clicked.Subscribe(this, &Callbacks::Clicked);
        ads.interstitial.hidden.Subscribe(this, &Callbacks::Hidden);
    }

private:
    void Initialised(const AdSdkConfiguration&) { log.push_back("initialised"); }
    void Loaded(const std::string&, const AdInfo&) { log.push_back("loaded"); }
    void LoadFailed(const std::string&, const AdErrorInfo& error) { log.push_back("load failed " + std::to_string(error.code)); }
    void Displayed(const std::string&, const AdInfo& info) { log.push_back(info.format + " displayed"); }
    void Clicked(const std::string&, const AdInfo& info) { log.push_back(info.format + " clicked"); }
    void Reward(const std::string&, const AdReward&, const AdInfo&) { log.push_back("reward"); }
    void Hidden(const std::string&, const AdInfo& info) { log.push_back(info.format + " hidden"); }
};

class LocalAdNetworkTest : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60;

    // Builds the state the ad tests share: an installed network with its callbacks attached first,
    // then initialised and given 12 frames to answer. Anything the network should find when it
    // starts, such as a content root, has to be set before this call.
    void Start() {
        world.GetSystem<Screen>().SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
        auto network = std::make_unique<LocalAdNetwork>(world);
        // The plain pointer is taken before the move below hands ownership to the platform; it
        // stays good because moving the unique_ptr does not move the network itself.
        ads = network.get();
        world.GetSystem<Platform>().SetAdNetwork(std::move(network));
        callbacks = &world.CreateObject("callbacks").AddComponent<Callbacks>();
        callbacks->Attach(*ads);
        ads->Initialize();
        Seconds(0.2f);
    }
    // Runs whole frames only, rounded to the nearest: 0.2 s gives 12 and 0.6 s gives 36. The added
    // half keeps a quotient such as 11.9999 from being cut to 11.
    void Seconds(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / Frame + 0.5f); i < n; ++i) world.Frame(Frame);
    }
    // Presses and releases within a single frame, at the point the UI itself reports for the path.
    // A failed ASSERT here returns from Tap alone; the calling test is marked failed but carries
    // on.
    void Tap(const std::string& path) {
        std::string why;
        const std::optional<Vec2> point = world.GetSystem<UiSystem>().TapPoint(path, why);
        ASSERT_TRUE(point) << path << ": " << why;
        world.GetSystem<UiSystem>().PostPointer(PointerPhase::Down, *point);
        world.GetSystem<UiSystem>().PostPointer(PointerPhase::Up, *point);
        world.Frame(Frame);
    }
    // True when the UI finds a point to tap at that path, which is stricter than the object merely
    // existing.
    bool Shown(const std::string& path) {
        std::string why;
        return world.GetSystem<UiSystem>().TapPoint(path, why).has_value();
    }
    // Waits 0.6 s, long enough for a load under the default settings; the first test shows that
    // 0.4 s is too short.
    void LoadRewarded() {
        ads->LoadRewardedAd(Unit);
        Seconds(0.6f);
    }

    // Declared before the world, so it is constructed first and destroyed after it.
    LogCapture log;
    World world;
    // Neither pointer owns anything: the platform holds the network and the world holds the
    // component.
    LocalAdNetwork* ads = nullptr;
    Callbacks* callbacks = nullptr;
};

TEST_F(LocalAdNetworkTest, AnswersOnALaterFrameAndRefusesWorkBeforeItIsInitialised) {
    world.GetSystem<Screen>().SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
    // Start is not used here, so this is the network the platform supplies by itself. The
    // static_cast is unchecked and relies on that default being a LocalAdNetwork.
    LocalAdNetwork& network = static_cast<LocalAdNetwork&>(world.GetSystem<Platform>().GetAdNetwork());
    network.LoadRewardedAd(Unit);
    EXPECT_EQ(log.Count(LogLevel::Warning, "before the network is initialised"), 1);
    network.Initialize();
    // Initialize only begins the work; the answer needs frames to run, so the flag is still false
    // right after the call.
    EXPECT_FALSE(network.IsInitialized());
    Seconds(0.2f);
    EXPECT_TRUE(network.IsInitialized());
    network.LoadRewardedAd(Unit);
    // Brackets the load time: not ready after 24 frames, ready after 12 more, so the answer falls
    // between 0.4 and 0.6 s.
    Seconds(0.4f);
    EXPECT_FALSE(network.IsRewardedAdReady(Unit));
    Seconds(0.2f);
    EXPECT_TRUE(network.IsRewardedAdReady(Unit));
    EXPECT_FALSE(network.IsRewardedAdReady("fedcba9876543210"));  // readiness is per unit
}

TEST_F(LocalAdNetworkTest, ARewardedVideoWatchedToItsEndPaysBeforeItIsHidden) {
    Start();
    LoadRewarded();
    ads->ShowRewardedAd(Unit);
    EXPECT_FALSE(ads->IsRewardedAdReady(Unit));  // used up
    Seconds(0.1f);
    ASSERT_TRUE(Shown("AdPlaceholder/Close"));
    EXPECT_EQ(world.Find("AdPlaceholder")->FindChild("Countdown")->GetComponent<Label>()->text, "REWARD IN 5");
    Tap("AdPlaceholder/Body");
    // With the 0.1 s and the tap's frame before it, this takes the advertisement to just over 5 s,
    // past the end of the countdown.
    Seconds(5);
    EXPECT_EQ(world.Find("AdPlaceholder")->FindChild("Countdown")->GetComponent<Label>()->text, "REWARD EARNED");
    Tap("AdPlaceholder/Close");
    Seconds(0.1f);
    EXPECT_EQ(world.Find("AdPlaceholder"), nullptr);
    // "reward" stands before "REWARDED hidden", so game code can rely on the reward being known
    // when the advertisement closes. The tap on the body counts as a click and does not close it.
    EXPECT_EQ(callbacks->log, (std::vector<std::string>{"initialised", "loaded", "REWARDED displayed", "REWARDED clicked",
                                                        "reward", "REWARDED hidden"}));
}

TEST_F(LocalAdNetworkTest, ARewardedVideoClosedEarlyPaysNothing) {
    Start();
    LoadRewarded();
    ads->ShowRewardedAd(Unit);
    Seconds(2);
    Tap("AdPlaceholder/Close");
    // Waits beyond the point where the countdown would have ended, so a reward paid late, after
    // the close, would show up in the log.
    Seconds(5);
    EXPECT_EQ(callbacks->log, (std::vector<std::string>{"initialised", "loaded", "REWARDED displayed", "REWARDED hidden"}));
}

TEST_F(LocalAdNetworkTest, AnInterstitialCanBeClosedOnlyWhenItsCountdownEnds) {
    Start();
    ads->LoadInterstitial(Unit);
    Seconds(0.6f);
    ads->ShowInterstitial(Unit);
    Seconds(0.1f);
    // During the countdown the close control offers no point to tap, unlike a rewarded video,
    // which can be closed at once.
    EXPECT_FALSE(Shown("AdPlaceholder/Close"));
    Seconds(5);
    Tap("AdPlaceholder/Close");
    EXPECT_EQ(callbacks->log, (std::vector<std::string>{"initialised", "INTER displayed", "INTER hidden"}));
}

TEST_F(LocalAdNetworkTest, TheBannerIsAStripAtTheBottomCentreWhileShown) {
    Start();
    ads->CreateBanner(Unit, BannerPosition::BottomCenter);
    Seconds(0.6f);
    ASSERT_TRUE(ads->BannerLoaded());
    EXPECT_EQ(world.Find("AdBanner"), nullptr);  // drawn only once shown
    ads->ShowBanner(Unit);
    std::string why;
    const std::optional<Vec2> centre = world.GetSystem<UiSystem>().TapPoint("AdBanner/Strip", why);
    ASSERT_TRUE(centre) << why;
    // The tap point is the middle of the strip. Heights run up from the bottom of the screen, so a
    // y below a tenth of the height means the lower edge.
    EXPECT_FLOAT_EQ(centre->x, Screen::DefaultWidth / 2.0f);
    EXPECT_LT(centre->y, Screen::DefaultHeight * 0.1f);
    ads->HideBanner(Unit);
    Seconds(0.1f);
    EXPECT_EQ(world.Find("AdBanner"), nullptr);
}

TEST_F(LocalAdNetworkTest, TheSettingMakesEveryLoadFail) {
    ContentFolder content;
    // One second per load is longer than the 0.6 s LoadRewarded waits, which lets the test look
    // both before and after the failure arrives.
    content.Write("settings/AdNetwork.json", R"({"type": "AdNetworkSettings", "fields": {"failLoads": true, "loadSeconds": 1}})");
    world.GetSystem<Assets>().SetRoot(content.Root());
    Start();
    LoadRewarded();
    // After 0.6 s of the 1 s no failure may be logged yet; the empty check keeps back() from being
    // called on an empty vector. The next 0.5 s brings the total to 1.1 s.
    EXPECT_TRUE(callbacks->log.empty() || callbacks->log.back() != "load failed 204");
    Seconds(0.5f);
    EXPECT_EQ(callbacks->log.back(), "load failed 204");
    EXPECT_FALSE(ads->IsRewardedAdReady(Unit));
}

} // namespace
} // namespace hf::test
