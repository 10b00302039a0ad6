#pragma once
// Drives the ad network: the bottom-centre banner, the interstitial between levels,
// rewarded videos for the placements the shop and the booster offer ask for, load
// retries, and an analytics event for every show request and callback.
//
// Interstitial gate: a timer counts game time up to 40 s, after which an
// interstitial is due. A level end (RefreshWithInter) shows a due interstitial and
// continues the level (RefreshLevel after a win, RestartSameLevel otherwise, then the
// in-game screen) once it is displayed or fails to; with none due or none to show it
// continues at once. The timer restarts when an interstitial is hidden or a rewarded
// video pays. An interstitial that neither displays nor fails within 5 s of real time
// no longer holds the level end.
//
// Loads that fail are retried after 2^min(6, n) s of game time, n counting failures of
// either format since the last successful load of either; a failed banner is created
// again after the same back-off of its own.
//
// It grants no rewards: the screens that ask for a video attach their own handlers to
// the network's reward callback.
//
// Sections: lifecycle; level-end gate; show requests; callbacks; reporting.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Utility/AdsData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/platform/MobileAnalytics.h"

namespace hf {
class AdNetwork;
struct AdInfo;
struct AdErrorInfo;
struct AdReward;
struct AdSdkConfiguration;
} // namespace hf

namespace hf::game {

class AdUnitSettings;
class Analytics;

class AdsController : public Component {
public:
    static constexpr const char* InterstitialType = "interstitial";
    static constexpr const char* RewardedType = "rewarded";
    static constexpr const char* LevelFinishPlacement = "level_finish";

    static constexpr const char* EProp_AdType = "ad_type";
    static constexpr const char* EProp_Placement = "placement";
    static constexpr const char* EProp_Result = "result";
    static constexpr const char* EProp_Connection = "connection";
    static constexpr const char* EProp_LevelNumber = "level_number";
    static constexpr const char* EProp_LevelName = "level_name";
    static constexpr const char* EProp_LevelCount = "level_count";
    static constexpr const char* EProp_LevelRandom = "level_random";
    static constexpr const char* EProp_LevelType = "level_type";
    static constexpr const char* E_Prop_RateUs = "rate_us";
    static constexpr const char* EProp_ShowReason = "show_reason";
    static constexpr const char* EProp_RateResult = "rate_result";
    static constexpr const char* E_VideoAdsAvailable = "video_ads_available";
    static constexpr const char* E_VideoAdsStarted = "video_ads_started";
    static constexpr const char* E_VideoAdsWatched = "video_ads_watch";

    static constexpr float IdleSecondsBeforeInterstitial = 40;  // game seconds
    static constexpr float InterstitialDisplayTimeout = 5;      // real seconds
    static constexpr int MaxRetryExponent = 6;

    // The advertisement switch (developer options): off, show requests are ignored and
    // a banner that finishes loading is hidden.
    static inline bool adsEnable = true;
    // The record of the latest advertisement event; empty fields before the first.
    static const AdsData& CurrentData() { return _currentData; }
    // Seconds of game time before a load is retried after `failures` failures.
    static float RetryDelay(int failures);

    std::shared_ptr<AdUnitSettings> adUnits;  // content: the three unit identifiers
    Ref<Analytics> analytics;                 // the scene's level analytics, for the watch event

    // ---- lifecycle
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // ---- show requests
    void InitializeBannerAds();
    void HideBanner();
    void InitializeInterstitialAds() { LoadInterstitial(); }
    void InitializeRewardedAds() { LoadRewardedAd(); }
    void ShowInterstitial() { TryShowInterstitial(); }
    void ShowRewardedAd(const std::string& placement);

    // For tests and tools: the timer and its state.
    bool InterstitialDue() const { return ad; }
    float InterstitialTimer() const { return time; }
    int RetryAttempt() const { return retryAttempt; }

    static void DescribeFields(Binder<AdsController>& binder);

private:
    friend class GameStatics;  // puts the statics back for a new run
    void Init();
    void OnSdkInitialized(const AdSdkConfiguration& configuration);
    void LoadInterstitial();
    void LoadRewardedAd();

    // ---- level-end gate
    void AdVerification();
    bool TryShowInterstitial();
    void ContinueLevel();
    Routine InterstitialWatchdog();

    // ---- callbacks
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& info);
    void OnInterstitialFailedEvent(const std::string& adUnitId, const AdErrorInfo& error);
    void OnInterstitialClick(const std::string& adUnitId, const AdInfo& info);
    void InterstitialFailedToDisplayEvent(const std::string& adUnitId, const AdErrorInfo& error, const AdInfo& info);
    void OnInterstitialDisplayedEvent(const std::string& adUnitId, const AdInfo& info);
    void OnInterstitialDismissedEvent(const std::string& adUnitId, const AdInfo& info);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& info);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, const AdErrorInfo& error);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const AdErrorInfo& error, const AdInfo& info);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdInfo& info);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo& info);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId, const AdInfo& info);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdReward& reward, const AdInfo& info);
    void ShowBanner(const std::string& bannerId, const AdInfo& info);
    void BannerFailedToDisplayEvent(const std::string& adUnitId, const AdErrorInfo& error);
    void ScheduleRetry(const std::string& method, void (AdsController::*load)());
    void RestartTimer();

    // ---- reporting
    const AdsData& Record(const std::string& result, const std::string& type, const std::string& placement);
    const AdsData& RecordRewarded(const std::string& result) { return Record(result, RewardedType, _currentData.Placement()); }
    const AdsData& RecordInterstitial(const std::string& result) { return Record(result, InterstitialType, LevelFinishPlacement); }
    void TrackAdAvailable(const AdsData& data);
    void TrackAdStarted(const AdsData& data);
    void TrackAdWatch(const AdsData& data);
    void TrackRateUs(const std::string& showReason, int rateResult);
    void TrackShown(const char* logOpening, const char* event, const AdsData& data);
    void PrepareBuffer() { _buffer.clear(); }
    bool InternetAvailability() const;
    void Send(const std::string& event);

    AdNetwork& Network() const { return *_network; }
    const std::string& InterstitialUnit() const;
    const std::string& RewardUnit() const;
    const std::string& BannerUnit() const;

    static inline AdsData _currentData{"", "", "", false};

    AnalyticsParameters _buffer;  // the event being built, in key order
    int retryAttempt = 0;
    int bannerRetryAttempt = 0;
    float time = 0;
    float interstitialTime = IdleSecondsBeforeInterstitial;
    bool ad = false;
    bool isClickedAd = false;
    bool IsWatchedAd = false;
    bool _levelWaitsForInterstitial = false;
    RoutineHandle _watchdog;
    // The platform's network when the controller was enabled; the world's platform
    // outlives every component, and tests install their fake before the scene.
    AdNetwork* _network = nullptr;
    Subscriptions _subscriptions;
};

} // namespace hf::game
