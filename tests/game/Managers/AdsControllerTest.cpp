// The advertisement controller over the fake ad network: start-up, the interstitial
// gate at level ends, rewarded videos, load retries and the events reported.
#include <gtest/gtest.h>

#include <cmath>

#include "support/GameStateFixture.h"
#include "game/GameEvents.h"
#include "game/Managers/AdsController.h"
#include "game/Managers/GameManager.h"
#include "game/Settings/AdUnitSettings.h"
#include "game/Utility/Analytics.h"
#include "engine/testing/FakeAdNetwork.h"
#include "engine/platform/MemoryMobileAnalytics.h"

namespace hf::game::test {
namespace {

// The three unit ids differ so that a load or show sent with the wrong unit fails the comparison
// of requests.
constexpr const char* Interstitial = "1111111111111111";
constexpr const char* Rewarded = "2222222222222222";
constexpr const char* Banner = "3333333333333333";

// Stands where the level builder would be and only counts the two events that let play go on. A
// sum of zero from Steps() means the level end is still held back by an advertisement.
class LevelSteps : public Component {
public:
    int refreshes = 0;
    int restarts = 0;
    // Each subscription is removed in OnDisable with the same object and method, so the two lists
    // have to be changed together.
    void OnEnable() override {
        GameEvents::RefreshLevel.Subscribe(this, &LevelSteps::Refresh);
        GameEvents::RestartSameLevel.Subscribe(this, &LevelSteps::Restart);
    }
    void OnDisable() override {
        GameEvents::RefreshLevel.Unsubscribe(this, &LevelSteps::Refresh);
        GameEvents::RestartSameLevel.Unsubscribe(this, &LevelSteps::Restart);
    }
    int Steps() const { return refreshes + restarts; }

private:
    void Refresh() { ++refreshes; }
    void Restart() { ++restarts; }
};

class AdsControllerTest : public GameStateFixture {
protected:
    // Sixty frames make a second, so Seconds(4.9f) steps 294 frames.
    static constexpr float Frame = 1.0f / 60;

    // The fake network and the recording analytics go into the platform before the controller
    // exists, so its first frame already talks to them. The raw pointers are taken before the
    // move, because the unique_ptr is empty afterwards.
    AdsControllerTest() {
        auto network = std::make_unique<FakeAdNetwork>();
        ads = network.get();
        world->GetSystem<Platform>().SetAdNetwork(std::move(network));
        auto recording = std::make_unique<MemoryMobileAnalytics>();
        events = recording.get();
        world->GetSystem<Platform>().SetAnalytics(std::move(recording));
        CreateStore();
        auto units = std::make_shared<AdUnitSettings>();
        units->interstitialUnitId = Interstitial;
        units->rewardUnitId = Rewarded;
        units->bannerAdUnitId = Banner;
        Object& object = world->CreateObject("Ads");
        // The object stays inactive until the units are assigned, so the controller is never
        // enabled without them.
        object.SetActive(false);
        controller = &object.AddComponent<AdsController>();
        controller->adUnits = units;
        object.SetActive(true);
        steps = &world->CreateObject("steps").AddComponent<LevelSteps>();
        // The flag is static and would otherwise keep the value left by an earlier test. With
        // true, a level end that goes on raises RefreshLevel; with false, RestartSameLevel.
        GameManager::isWon = true;
        world->Frame(Frame);  // start: the network is asked to initialise
    }

    // Initialisation has to be answered first, since the controller asks for its loads only in
    // reply to it. The banner load is left unanswered, so tests that need a visible banner
    // complete it themselves.
    void Ready() {
        ads->CompleteInitialize();
        ads->CompleteLoad(AdFormat::Interstitial, Interstitial);
        ads->CompleteLoad(AdFormat::Rewarded, Rewarded);
    }
    // Rounding matters here: 0.1 / Frame may come out just below 6, and a plain cast would then
    // lose a frame. The time stepped is real time; with a timeScale of 0.2, five seconds here are
    // one second of game time.
    void Seconds(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / Frame)); i < n; ++i) world->Frame(Frame);
    }
    // The extra 0.1 s is six frames, enough to cover the rounding error of adding up some 2400
    // frame times. It needs a timeScale of 1, because the gate counts game time.
    void PassGate() { Seconds(AdsController::IdleSecondsBeforeInterstitial + 0.1f); }

    // The results of the reported events of one name, in order, from the given event on.
    std::vector<std::string> Results(const std::string& event, std::size_t from = 0) const {
        // An event of the right name but without a "result" parameter adds nothing, so an empty
        // list does not prove silence. Tests that expect no report at all compare EventCount()
        // with zero.
        std::vector<std::string> results;
        for (std::size_t i = from; i < events->Events().size(); ++i)
            if (const auto& sent = events->Events()[i]; sent.name == event)
                for (const auto& [key, value] : sent.parameters)
                    if (key == "result") results.push_back(value);
        return results;
    }
    // Needs at least one reported event, as back() on an empty list is undefined. The parameters
    // keep their order, which lets tests read the placement at index 1.
    AnalyticsParameters LastParams() const { return events->Events().back().parameters; }
    std::size_t EventCount() const { return events->Events().size(); }

    void ReLink(Analytics& levelAnalytics) { controller->analytics = &levelAnalytics; }

    // None of these pointers own anything: the platform holds the network and the analytics, the
    // world holds the two components. They are valid only as long as the world made by the fixture
    // is.
    FakeAdNetwork* ads = nullptr;
    MemoryMobileAnalytics* events = nullptr;
    AdsController* controller = nullptr;
    LevelSteps* steps = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(AdsControllerTest, StartsTheNetworkThenCreatesTheBannerAndLoadsOneOfEachFormat) {
    // This single request comes from the frame stepped at the end of the fixture's constructor.
    // Until it is answered no load may be asked for.
    EXPECT_EQ(ads->InitializeRequests(), 1);
    EXPECT_TRUE(ads->LoadRequests().empty());
    ads->CompleteInitialize();
    EXPECT_TRUE(ads->BannerCreated());
    EXPECT_EQ(ads->BannerUnit(), Banner);
    EXPECT_EQ(ads->GetBannerPosition(), BannerPosition::BottomCenter);
    // The vectors are compared element by element, so the order banner, interstitial, rewarded is
    // part of what is checked.
    const std::vector<FakeAdNetwork::Request> expected = {
        {AdFormat::Banner, Banner}, {AdFormat::Interstitial, Interstitial}, {AdFormat::Rewarded, Rewarded}};
    EXPECT_EQ(ads->LoadRequests(), expected);
    ads->CompleteLoad(AdFormat::Banner, Banner);
    EXPECT_TRUE(ads->BannerShown());
}

// The switch takes effect on the banner when a load completes. Turning adsEnable off and loading
// hides it; turning it on again does not bring it back by itself.
TEST_F(AdsControllerTest, ABannerThatLoadsWhileAdsAreOffIsHidden) {
    ads->CompleteInitialize();
    ads->CompleteLoad(AdFormat::Banner, Banner);
    ASSERT_TRUE(ads->BannerShown());
    AdsController::adsEnable = false;
    ads->CompleteLoad(AdFormat::Banner, Banner);
    EXPECT_FALSE(ads->BannerShown());
    // Besides being a step of the test, this restores the static switch for the tests that follow.
    AdsController::adsEnable = true;
    EXPECT_FALSE(ads->BannerShown());  // until it loads again
}

// Both full-screen formats are loaded, so the elapsed time is the only thing that can stop the
// show. No event is expected either: availability is reported only once the interstitial is due.
TEST_F(AdsControllerTest, BeforeFortySecondsALevelEndContinuesAtOnceWithoutAnAdvertisement) {
    Ready();
    Seconds(30);
    // A won level has to go on through RefreshLevel and a lost one through RestartSameLevel, so
    // one pass of each leaves both counters at 1.
    for (bool won : {true, false}) {
        GameManager::isWon = won;
        GameEvents::RefreshWithInter.Raise();
    }
    EXPECT_EQ(steps->refreshes, 1);
    EXPECT_EQ(steps->restarts, 1);
    EXPECT_TRUE(ads->ShowRequests().empty());
    EXPECT_EQ(EventCount(), 0u);
}

// Sixty seconds at scale 0 must add nothing. After that 39.5 s stay below the interval of 40 and
// one more second crosses it; an unbounded timer would then read about 40.5, which the last check
// rules out.
TEST_F(AdsControllerTest, TheTimerFollowsGameTimeAndStandsStillAtTimeScaleZero) {
    world->GetTime().timeScale = 0;
    Seconds(60);
    EXPECT_FALSE(controller->InterstitialDue());
    world->GetTime().timeScale = 1;
    Seconds(39.5f);
    EXPECT_FALSE(controller->InterstitialDue());
    Seconds(1);
    EXPECT_TRUE(controller->InterstitialDue());
    EXPECT_LE(controller->InterstitialTimer(), 40.1f);  // it does not grow past the interval
}

// Follows one interstitial through its whole life: availability is reported at the request, the
// level goes on when the advertisement is displayed, and hiding it reports the watch, clears the
// timer and asks for the next load.
TEST_F(AdsControllerTest, ADueInterstitialHoldsTheLevelUntilDisplayedAndRestartsTheTimerWhenHidden) {
    Ready();
    PassGate();
    GameEvents::RefreshWithInter.Raise();
    EXPECT_EQ(ads->ShowRequests(), (std::vector<FakeAdNetwork::Request>{{AdFormat::Interstitial, Interstitial}}));
    EXPECT_EQ(Results("video_ads_available"), Strings{"success"});
    EXPECT_EQ(steps->Steps(), 0);

    ads->DisplayShowing();
    EXPECT_EQ(steps->refreshes, 1);  // the next level is built under the advertisement
    EXPECT_EQ(Results("video_ads_started"), Strings{"start"});
    // Being displayed does not clear the timer; only the hiding below does.
    EXPECT_TRUE(controller->InterstitialDue());

    // Counted after the display, so the one additional load can only come from the hiding.
    const int loads = ads->LoadRequestCount(AdFormat::Interstitial);
    ads->HideShowing();
    EXPECT_EQ(Results("video_ads_watch"), Strings{"watched"});
    EXPECT_FALSE(controller->InterstitialDue());
    EXPECT_FLOAT_EQ(controller->InterstitialTimer(), 0);
    EXPECT_EQ(ads->LoadRequestCount(AdFormat::Interstitial), loads + 1);
    // With the timer back at 0 this level end passes straight through: refreshes goes from 1 to 2
    // while the number of shows stays at 1.
    GameEvents::RefreshWithInter.Raise();
    EXPECT_EQ(steps->refreshes, 2);
    EXPECT_EQ(ads->ShowRequests().size(), 1u);
}

// Only initialisation is answered, so the interstitial is due but not loaded. The level must not
// wait for it, and the timer must stay due so that the next level end can try once more.
TEST_F(AdsControllerTest, ADueInterstitialThatIsNotReadyContinuesAtOnceAndStaysDue) {
    ads->CompleteInitialize();
    PassGate();
    GameManager::isWon = false;
    GameEvents::RefreshWithInter.Raise();
    EXPECT_EQ(steps->restarts, 1);
    EXPECT_EQ(Results("video_ads_available"), Strings{"not_available"});
    EXPECT_EQ(LastParams(), (std::vector<std::pair<std::string, std::string>>{
                                {"ad_type", "interstitial"}, {"placement", "level_finish"},
                                {"result", "not_available"}, {"connection", "True"}}));
    ads->CompleteLoad(AdFormat::Interstitial, Interstitial);
    GameEvents::RefreshWithInter.Raise();
    EXPECT_EQ(ads->ShowRequests().size(), 1u);  // the next level end tries again
    // Still 1, because the second level end is now held until its advertisement is displayed.
    EXPECT_EQ(steps->restarts, 1);
}

// A failed display ends the wait just as a successful one does, so the level goes on. The timer is
// left alone since nothing was watched, and the interstitial remains due.
TEST_F(AdsControllerTest, AnInterstitialThatFailsToDisplayReportsItLoadsAgainAndContinues) {
    Ready();
    PassGate();
    GameEvents::RefreshWithInter.Raise();
    const int loads = ads->LoadRequestCount(AdFormat::Interstitial);
    ads->FailShowing(AdErrorInfo{1, "broken"});
    EXPECT_EQ(Results("video_ads_started"), Strings{"fail"});
    EXPECT_EQ(ads->LoadRequestCount(AdFormat::Interstitial), loads + 1);
    EXPECT_EQ(steps->refreshes, 1);
    EXPECT_TRUE(controller->InterstitialDue());
}

TEST_F(AdsControllerTest, AnInterstitialThatNeverAnswersReleasesTheLevelAfterFiveRealSecondsOnce) {
    Ready();
    PassGate();
    GameEvents::RefreshWithInter.Raise();
    // Slowed only after the gate was passed, as the gate itself runs on game time. The 5.1 real
    // seconds below are about 1.02 game seconds, so a wait measured in game time would still be
    // holding the level.
    world->GetTime().timeScale = 0.2f;  // real time, not game time
    Seconds(4.9f);
    EXPECT_EQ(steps->Steps(), 0);
    Seconds(0.2f);
    EXPECT_EQ(steps->refreshes, 1);
    ads->DisplayShowing();  // a late answer builds no second level
    EXPECT_EQ(steps->refreshes, 1);
}

TEST_F(AdsControllerTest, WithAdvertisementsOffOrNoAdsEveryLevelEndContinuesSilently) {
    Ready();
    PassGate();
    // The first pass has advertisements disabled and HasNoAds false, the second has them enabled
    // and HasNoAds true. Each switch is therefore tested alone, and the loop ends with adsEnable
    // true, which leaves only HasNoAds to be reset.
    for (int flag = 0; flag < 2; ++flag) {
        AdsController::adsEnable = flag != 0;
        GameValues::HasNoAds = flag != 0;
        GameEvents::RefreshWithInter.Raise();
        GameEvents::ShowRewardedAd.Raise("get_weapon_for_free");
    }
    GameValues::HasNoAds = false;
    EXPECT_EQ(steps->refreshes, 2);
    EXPECT_TRUE(ads->ShowRequests().empty());
    EXPECT_EQ(EventCount(), 0u);
}

// A request with no video loaded is reported under its own placement and shows nothing. The second
// request uses another placement, so a callback that kept the first one would be noticed.
TEST_F(AdsControllerTest, RewardedRequestsReportTheirPlacementBeforeTheShow) {
    ads->CompleteInitialize();
    GameEvents::ShowRewardedAd.Raise("get_weapon_for_free");
    EXPECT_EQ(LastParams()[1].second, "get_weapon_for_free");
    EXPECT_EQ(Results("video_ads_available"), Strings{"not_available"});
    EXPECT_TRUE(ads->ShowRequests().empty());
    ads->CompleteLoad(AdFormat::Rewarded, Rewarded);
    GameEvents::ShowRewardedAd.Raise("get_weapon_from_popup");
    EXPECT_EQ(Results("video_ads_available"), (Strings{"not_available", "success"}));
    EXPECT_EQ(ads->ShowRequests(), (std::vector<FakeAdNetwork::Request>{{AdFormat::Rewarded, Rewarded}}));
    ads->DisplayShowing();
    EXPECT_EQ(LastParams()[1].second, "get_weapon_from_popup");  // callbacks take the request's placement
}

// Each row gives what the player does and the results expected from video_ads_watch. "canceled" is
// reported only when there was neither a click nor a reward: a click without payment leaves just
// "clicked".
TEST_F(AdsControllerTest, EachWayARewardedVideoEndsReportsItsOutcome) {
    struct Case {
        const char* name;
        bool click;
        bool pays;
        Strings watchResults;
    };
    const Case cases[] = {
        {"watched to the end", false, true, {"watched"}},
        {"closed early", false, false, {"canceled"}},
        {"clicked and paid", true, true, {"clicked", "watched"}},
        {"clicked, not paid", true, false, {"clicked"}},
    };
    ads->CompleteInitialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Events pile up over the cases, so each case reads only those from this index on.
        const std::size_t from = EventCount();
        // Every case needs a newly loaded video, because the one before was used up by its show.
        ads->CompleteLoad(AdFormat::Rewarded, Rewarded);
        GameEvents::ShowRewardedAd.Raise("get_weapon_for_free");
        // The baseline is taken before the display, so exactly one load is allowed over display,
        // click, reward and hiding together.
        const int loads = ads->LoadRequestCount(AdFormat::Rewarded);
        ads->DisplayShowing();
        if (c.click) ads->ClickShowing();
        if (c.pays) ads->RewardShowing(AdReward{"weapon", 1});
        ads->HideShowing();
        EXPECT_EQ(Results("video_ads_started", from), Strings{"start"});
        EXPECT_EQ(Results("video_ads_watch", from), c.watchResults);
        EXPECT_EQ(ads->LoadRequestCount(AdFormat::Rewarded), loads + 1);
    }
}

TEST_F(AdsControllerTest, ARewardedVideoThatPaysRestartsADueInterstitialTimer) {
    Ready();
    PassGate();
    ASSERT_TRUE(controller->InterstitialDue());
    GameEvents::ShowRewardedAd.Raise("get_weapon_for_free");
    ads->DisplayShowing();
    // The reward itself clears the timer; the checks below run while the video is still open.
    ads->RewardShowing(AdReward{"weapon", 1});
    EXPECT_FALSE(controller->InterstitialDue());
    EXPECT_FLOAT_EQ(controller->InterstitialTimer(), 0);
    ads->HideShowing();
    GameEvents::RefreshWithInter.Raise();
    EXPECT_EQ(steps->refreshes, 1);
    EXPECT_EQ(ads->ShowRequests().size(), 1u);  // only the video
}

TEST_F(AdsControllerTest, FailedLoadsRetryAfterGrowingDelaysSharedByBothFormats) {
    ads->CompleteInitialize();
    // Fails one load and steps frames until the same format is requested again, returning the wait
    // in whole seconds. The limit of 6000 frames, 100 s, lies above the longest delay of 64 s and
    // keeps a missing retry from looping forever.
    const auto retriedAfter = [&](AdFormat format, const char* unit) {
        const int before = ads->LoadRequestCount(format);
        ads->FailLoad(format, unit, AdErrorInfo{204, "no fill"});
        int frames = 0;
        while (ads->LoadRequestCount(format) == before && frames < 100 * 60) {
            world->Frame(Frame);
            ++frames;
        }
        // A retry that comes a frame late still matches: 121 frames are 2.02 s and round to 2.
        return std::round(frames * Frame);
    };
    EXPECT_EQ(retriedAfter(AdFormat::Interstitial, Interstitial), 2);
    EXPECT_EQ(retriedAfter(AdFormat::Interstitial, Interstitial), 4);
    // The rewarded format has not failed before, yet it waits 8 s, since the two interstitial
    // failures already raised the common delay from 2 to 4.
    EXPECT_EQ(retriedAfter(AdFormat::Rewarded, Rewarded), 8);
    ads->CompleteLoad(AdFormat::Rewarded, Rewarded);
    // The rewarded load that completed also resets the delay for the interstitial. From here it
    // doubles again up to 64 and stays there.
    EXPECT_EQ(retriedAfter(AdFormat::Interstitial, Interstitial), 2);
    for (float expected : {4, 8, 16, 32, 64, 64}) EXPECT_EQ(retriedAfter(AdFormat::Rewarded, Rewarded), expected);
}

TEST_F(AdsControllerTest, AFailedBannerIsHiddenAndCreatedAgainAfterTheBackOffNotAtOnce) {
    ads->CompleteInitialize();
    ads->CompleteLoad(AdFormat::Banner, Banner);
    ASSERT_TRUE(ads->BannerShown());
    for (float delay : {2.0f, 4.0f}) {
        const int before = ads->LoadRequestCount(AdFormat::Banner);
        ads->FailLoad(AdFormat::Banner, Banner, AdErrorInfo{204, "no fill"});
        EXPECT_FALSE(ads->BannerShown());
        // The log is not cleared between passes, so the count is 1 after the first failure and 2
        // after the second.
        EXPECT_EQ(log.Count(LogLevel::Info, "Fail loading banner, loading new banner. ErrorCode no fill"), delay == 2 ? 1 : 2);
        // Checks just before and just after the delay: for the first failure nothing at 1.9 s and
        // one new request by 2.1 s.
        Seconds(delay - 0.1f);
        EXPECT_EQ(ads->LoadRequestCount(AdFormat::Banner), before);
        Seconds(0.2f);
        EXPECT_EQ(ads->LoadRequestCount(AdFormat::Banner), before + 1);
    }
    ads->CompleteLoad(AdFormat::Banner, Banner);
    ads->FailLoad(AdFormat::Banner, Banner, AdErrorInfo{204, "no fill"});
    Seconds(2.1f);  // a load resets the back-off
    // The first request, two from the loop and this one make 4. Without the reset the third delay
    // would be 8 s and the count would still be 3.
    EXPECT_EQ(ads->LoadRequestCount(AdFormat::Banner), 4);
}

TEST_F(AdsControllerTest, AWatchEventCarriesTheConfiguredLevelNumberOfTheLastLevelStart) {
    Object& object = world->CreateObject("Analytics");
    object.SetActive(false);
    Analytics& levelAnalytics = object.AddComponent<Analytics>();
    object.SetActive(true);
    ReLink(levelAnalytics);
    // Raised only after the analytics component is active, so that it can record the level. The 7
    // returns as level_number and inside level_name, the 3 as level_count.
    GameEvents::LevelStartAnalytic.Raise(LevelData(7, 3, LevelData::LevelType::normal, 0, LevelData::LevelResult::Undefined));
    // Makes the connection parameter read "False"; the fake network still answers when told to.
    world->GetSystem<Platform>().SetNetworkReachability(NetworkReachability::NotReachable);
    Ready();
    PassGate();
    GameEvents::RefreshWithInter.Raise();
    ads->DisplayShowing();
    ads->HideShowing();
    EXPECT_EQ(LastParams(), (AnalyticsParameters{{"ad_type", "interstitial"}, {"placement", "level_finish"},
                                                 {"result", "watched"}, {"connection", "False"},
                                                 {"level_number", "7"}, {"level_name", "level_7"},
                                                 {"level_count", "3"}, {"level_random", "0"}, {"level_type", "normal"}}));
    EXPECT_EQ(log.Count(LogLevel::Info, "Ad Watch [ad_type: interstitial; placement: level_finish; result: watched; "
                                        "connection: False; level_number: 7; level_name: level_7; level_count: 3; "
                                        "level_random: 0; level_type: normal;]"),
              1);
}

TEST_F(AdsControllerTest, AWatchEventWithoutALevelRecordStillRestartsTheTimer) {
    // The level record is static, so one left by another test has to be cleared first. The watch
    // event then carries only advertisement type, placement, result and connection.
    Analytics::ResetCurrentLevelData();
    Ready();
    PassGate();
    GameEvents::RefreshWithInter.Raise();
    ads->DisplayShowing();
    ads->HideShowing();
    EXPECT_EQ(LastParams().size(), 4u);
    EXPECT_FALSE(controller->InterstitialDue());
}

// The event takes the rating as a number, while the report carries it as the text "4".
TEST_F(AdsControllerTest, TheRatingAnswerIsReportedWithItsReasonAndResult) {
    GameEvents::RateUsTrack.Raise("finish_periodic_level_6", 4);
    EXPECT_EQ(events->Events().back().name, "rate_us");
    EXPECT_EQ(events->Sends(), 0);  // unlike the level events, no buffer send
    EXPECT_EQ(LastParams(), (std::vector<std::pair<std::string, std::string>>{{"show_reason", "finish_periodic_level_6"},
                                                                               {"rate_result", "4"}}));
    EXPECT_EQ(log.Count(LogLevel::Info, "Rate Us [show_reason: finish_periodic_level_6; rate_result: 4]"), 1);
}

} // namespace
} // namespace hf::game::test
