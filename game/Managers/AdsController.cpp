/*
 * Turns ad network callbacks and game events into ad loads, shows and analytics events, and
 * decides when a finished level may go on. OnEnable binds the handlers, then Start initialises the
 * SDK, whose answer starts the first loads; after that the handlers load again when an ad closes
 * or fails. A level end enters at AdVerification and leaves through ContinueLevel, either at once
 * or when a display answer or the watchdog comes. Show requests and callbacks write the latest ad
 * into the shared _currentData and pass it to a Track method, which fills _buffer for Send.
 */
#include "game/Managers/AdsController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/UiManager.h"
#include "game/Settings/AdUnitSettings.h"
#include "game/Utility/Analytics.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace hf::game {
namespace {

// The unit accessors return references, so the fallback for a missing adUnits must outlive the
// call; a literal in its place would make them return a reference to a temporary.
const std::string NoUnit;

} // namespace

void AdsController::DescribeFields(Binder<AdsController>& binder) { binder.Field("adUnits", &AdsController::adUnits).Field("analytics", &AdsController::analytics); }

// Doubles the wait with the failure count: 1 failure gives 2 s, 3 give 8 s, and from the sixth on
// it stays at 64 s. Callers count the failure before asking, so their first wait is 2 s, not 1 s.
float AdsController::RetryDelay(int failures) {
    return std::pow(2.0f, static_cast<float>(std::min(MaxRetryExponent, failures)));
}

// ---- lifecycle

void AdsController::OnEnable() {
    _network = &GetWorld().GetSystem<Platform>().GetAdNetwork();
    AdNetwork& ads = *_network;
    _subscriptions.Add(ads.interstitial.loaded, this, &AdsController::OnInterstitialLoadedEvent);
    _subscriptions.Add(ads.interstitial.loadFailed, this, &AdsController::OnInterstitialFailedEvent);
    _subscriptions.Add(ads.interstitial.clicked, this, &AdsController::OnInterstitialClick);
    _subscriptions.Add(ads.interstitial.displayFailed, this, &AdsController::InterstitialFailedToDisplayEvent);
    _subscriptions.Add(ads.interstitial.displayed, this, &AdsController::OnInterstitialDisplayedEvent);
    _subscriptions.Add(ads.interstitial.hidden, this, &AdsController::OnInterstitialDismissedEvent);
    _subscriptions.Add(ads.rewarded.loaded, this, &AdsController::OnRewardedAdLoadedEvent);
    _subscriptions.Add(ads.rewarded.loadFailed, this, &AdsController::OnRewardedAdFailedEvent);
    _subscriptions.Add(ads.rewarded.displayFailed, this, &AdsController::OnRewardedAdFailedToDisplayEvent);
    _subscriptions.Add(ads.rewarded.displayed, this, &AdsController::OnRewardedAdDisplayedEvent);
    _subscriptions.Add(ads.rewarded.clicked, this, &AdsController::OnRewardedAdClickedEvent);
    _subscriptions.Add(ads.rewarded.hidden, this, &AdsController::OnRewardedAdDismissedEvent);
    _subscriptions.Add(ads.rewarded.receivedReward, this, &AdsController::OnRewardedAdReceivedRewardEvent);
    _subscriptions.Add(ads.banner.loaded, this, &AdsController::ShowBanner);
    _subscriptions.Add(ads.banner.loadFailed, this, &AdsController::BannerFailedToDisplayEvent);
    _subscriptions.Add(GameEvents::ShowInterstitial, this, &AdsController::ShowInterstitial);
    _subscriptions.Add(GameEvents::ShowRewardedAd, this, &AdsController::ShowRewardedAd);
    _subscriptions.Add(GameEvents::RateUsTrack, this, &AdsController::TrackRateUs);
    // Both level-end events share one handler, since ContinueLevel reads from GameManager::isWon
    // which way the level goes on.
    _subscriptions.Add(GameEvents::RefreshWithInter, this, &AdsController::AdVerification);
    _subscriptions.Add(GameEvents::SameLevelWithInter, this, &AdsController::AdVerification);
}

void AdsController::OnDisable() { _subscriptions.Clear(); }

void AdsController::Start() {
    // Reported but not fatal: start-up goes on, and the unit accessors fall back on NoUnit.
    if (!adUnits) Log::Error("AdsController '" + GetObject().Name() + "' has no adUnits; no advertisement can load");
    Init();
}

void AdsController::Update() {
    // The flag rises one update after the timer is full: with steps of 0.5 s the 80th update
    // brings time to 40 and the 81st sets ad. It then stays set, and time stands still, until
    // RestartTimer.
    if (time < interstitialTime) time += GetTime().deltaTime;
    else ad = true;
}

void AdsController::Init() {
    // Subscribed before Initialize, so that an answer given during that call is heard too.
    _subscriptions.Add(Network().onSdkInitialized, this, &AdsController::OnSdkInitialized);
    Network().Initialize();
}

void AdsController::OnSdkInitialized(const AdSdkConfiguration&) {
    InitializeBannerAds();
    LoadInterstitial();
    LoadRewardedAd();
}

const std::string& AdsController::InterstitialUnit() const { return adUnits ? adUnits->interstitialUnitId : NoUnit; }
const std::string& AdsController::RewardUnit() const { return adUnits ? adUnits->rewardUnitId : NoUnit; }
const std::string& AdsController::BannerUnit() const { return adUnits ? adUnits->bannerAdUnitId : NoUnit; }

void AdsController::InitializeBannerAds() { Network().CreateBanner(BannerUnit(), BannerPosition::BottomCenter); }
void AdsController::HideBanner() { Network().HideBanner(BannerUnit()); }
void AdsController::LoadInterstitial() { Network().LoadInterstitial(InterstitialUnit()); }
void AdsController::LoadRewardedAd() { Network().LoadRewardedAd(RewardUnit()); }

// ---- level-end gate

void AdsController::AdVerification() {
    // The timer is tested first because TryShowInterstitial does more than test: it shows the ad
    // and sends an event.
    if (ad && TryShowInterstitial()) {
        _levelWaitsForInterstitial = true;
        // A display answer does not stop the watchdog, so one from an earlier level end may still
        // be waiting. Left running, it would find the flag set again and cut the new wait short:
        // with level ends 3 s apart, after 2 s instead of 5.
        if (_watchdog) StopRoutine(_watchdog);
        _watchdog = StartRoutine(InterstitialWatchdog());
        return;
    }
    ContinueLevel();
}

// An interstitial that never answers must not keep the player on the level-end screen.
Routine AdsController::InterstitialWatchdog() {
    co_await WaitRealSeconds(InterstitialDisplayTimeout);
    if (!_levelWaitsForInterstitial) co_return;
    Log::Warning("the interstitial neither displayed nor failed within 5 s; the level goes on");
    ContinueLevel();
}

// Once per level end: a display answer after the watchdog (or a second answer) adds nothing.
void AdsController::ContinueLevel() {
    // Cleared before the events go out, so that an ad callback arriving while they are handled
    // finds no level waiting and cannot continue it twice.
    _levelWaitsForInterstitial = false;
    if (GameManager::isWon) GameEvents::RefreshLevel.Raise();
    else GameEvents::RestartSameLevel.Raise();
    UiManager::ShowScreen(ScreenType::InGame);
}

bool AdsController::TryShowInterstitial() {
    if (GameValues::HasNoAds || !adsEnable) return false;
    if (!Network().IsInterstitialReady(InterstitialUnit())) {
        TrackAdAvailable(RecordInterstitial("not_available"));
        return false;
    }
    Network().ShowInterstitial(InterstitialUnit());
    TrackAdAvailable(RecordInterstitial("success"));
    Log::Info("Show interstitional");
    return true;
}

// ---- show requests

void AdsController::ShowRewardedAd(const std::string& placement) {
    if (GameValues::HasNoAds || !adsEnable) return;
    if (!Network().IsRewardedAdReady(RewardUnit())) {
        TrackAdAvailable(Record("not_available", RewardedType, placement));
        return;
    }
    // Recorded before the show call, because the rewarded callbacks take their placement from this
    // record through RecordRewarded.
    TrackAdAvailable(Record("success", RewardedType, placement));
    Network().ShowRewardedAd(RewardUnit());
}

// ---- callbacks

void AdsController::OnInterstitialLoadedEvent(const std::string&, const AdInfo&) { retryAttempt = 0; }

void AdsController::OnInterstitialFailedEvent(const std::string&, const AdErrorInfo&) {
    ScheduleRetry("LoadInterstitial", &AdsController::LoadInterstitial);
}

void AdsController::OnInterstitialClick(const std::string&, const AdInfo&) {
    isClickedAd = true;
    TrackAdWatch(RecordInterstitial("clicked"));
}

void AdsController::InterstitialFailedToDisplayEvent(const std::string&, const AdErrorInfo&, const AdInfo&) {
    TrackAdStarted(RecordInterstitial("fail"));
    // The timer is left alone here, so an interstitial that was due stays due and the next level
    // end tries again without another 40 s.
    LoadInterstitial();
    if (_levelWaitsForInterstitial) ContinueLevel();
}

void AdsController::OnInterstitialDisplayedEvent(const std::string&, const AdInfo&) {
    TrackAdStarted(RecordInterstitial("start"));
    // The test keeps the level still when the ad came from ShowInterstitial outside a level end,
    // or displayed after the watchdog had given up on it.
    if (_levelWaitsForInterstitial) ContinueLevel();
}

void AdsController::OnInterstitialDismissedEvent(const std::string&, const AdInfo&) {
    // Must come before RestartTimer, which clears isClickedAd. A clicked ad has already been
    // reported as clicked and is not reported as watched as well.
    if (!isClickedAd) TrackAdWatch(RecordInterstitial("watched"));
    RestartTimer();
    LoadInterstitial();
}

void AdsController::OnRewardedAdLoadedEvent(const std::string&, const AdInfo&) { retryAttempt = 0; }

void AdsController::OnRewardedAdFailedEvent(const std::string&, const AdErrorInfo&) {
    ScheduleRetry("LoadRewardedAd", &AdsController::LoadRewardedAd);
}

void AdsController::OnRewardedAdFailedToDisplayEvent(const std::string&, const AdErrorInfo&, const AdInfo&) {
    TrackAdStarted(RecordRewarded("fail"));
    LoadRewardedAd();
}

void AdsController::OnRewardedAdDisplayedEvent(const std::string&, const AdInfo&) {
    TrackAdStarted(RecordRewarded("start"));
    // Each video starts as unpaid; otherwise the reward of the previous one would hide that this
    // one was cancelled.
    IsWatchedAd = false;
}

void AdsController::OnRewardedAdClickedEvent(const std::string&, const AdInfo&) {
    isClickedAd = true;
    TrackAdWatch(RecordRewarded("clicked"));
}

// A video that pays counts as watched even when it was clicked first, so its close
// never reports it as cancelled.
void AdsController::OnRewardedAdReceivedRewardEvent(const std::string&, const AdReward&, const AdInfo&) {
    TrackAdWatch(RecordRewarded("watched"));
    // The clicked flag cannot do this job, since RestartTimer below clears it: a video that was
    // clicked and then paid reaches its close with isClickedAd false and IsWatchedAd true.
    IsWatchedAd = true;
    RestartTimer();
}

void AdsController::OnRewardedAdDismissedEvent(const std::string&, const AdInfo&) {
    Log::Info("DismissedEvent");
    if (!isClickedAd && !IsWatchedAd) TrackAdWatch(RecordRewarded("canceled"));
    // A clicked video that closes without paying has not gone through RestartTimer. Without this
    // line its click would suppress the closing report of the next ad.
    isClickedAd = false;
    LoadRewardedAd();
}

void AdsController::ShowBanner(const std::string& bannerId, const AdInfo&) {
    // Reset even when the banner is then hidden: the load worked, so the next failure waits 2 s
    // again.
    bannerRetryAttempt = 0;
    if (GameValues::HasNoAds || !adsEnable) Network().HideBanner(bannerId);
    else Network().ShowBanner(bannerId);
}

void AdsController::BannerFailedToDisplayEvent(const std::string&, const AdErrorInfo& error) {
    HideBanner();
    ++bannerRetryAttempt;
    Invoke("InitializeBannerAds", RetryDelay(bannerRetryAttempt), [this] { InitializeBannerAds(); });
    Log::Info("Fail loading banner, loading new banner. ErrorCode " + error.message);
}

void AdsController::ScheduleRetry(const std::string& method, void (AdsController::*load)()) {
    ++retryAttempt;
    // The load comes in as a member pointer so that both formats share one back-off. Its unit is
    // looked up when the retry runs, not when the load failed.
    Invoke(method, RetryDelay(retryAttempt), [this, load] { (this->*load)(); });
}

// The flag must fall together with the timer: Update raises ad but never lowers it, so zeroing
// time alone would leave the interstitial due.
void AdsController::RestartTimer() {
    ad = false;
    isClickedAd = false;
    time = 0;
}

// ---- reporting

const AdsData& AdsController::Record(const std::string& result, const std::string& type, const std::string& placement) {
    // The new record is complete before it replaces the old one, so RecordRewarded can pass in the
    // placement of the very record being replaced.
    _currentData = AdsData(result, type, placement, true);
    return _currentData;
}

void AdsController::TrackAdAvailable(const AdsData& data) { TrackShown("Ad Available [ad_type: ", E_VideoAdsAvailable, data); }

void AdsController::TrackAdStarted(const AdsData& data) { TrackShown("Ad Started [ad_type: ", E_VideoAdsStarted, data); }

void AdsController::TrackShown(const char* logOpening, const char* event, const AdsData& data) {
    const std::string connection = InternetAvailability() ? "True" : "False";
    Log::Info(logOpening + data.Type() + "; placement: " + data.Placement() + "; result: " + data.Result() +
              "; connection: " + connection + "]");
    PrepareBuffer();
    _buffer = {{EProp_AdType, data.Type()},
               {EProp_Placement, data.Placement()},
               {EProp_Result, data.Result()},
               {EProp_Connection, connection}};
    Send(event);
}

// Uses the shared buffer but leaves _currentData alone, so a rating given between a video's
// request and its callbacks does not change the placement they report.
void AdsController::TrackRateUs(const std::string& showReason, int rateResult) {
    PrepareBuffer();
    _buffer = {{EProp_ShowReason, showReason}, {EProp_RateResult, std::to_string(rateResult)}};
    Log::Info("Rate Us [show_reason: " + showReason + "; rate_result: " + std::to_string(rateResult) + "]");
    Send(E_Prop_RateUs);
}

// Without a level-start record (or a link to the level analytics) the event carries
// no level fields rather than invented ones.
void AdsController::TrackAdWatch(const AdsData& data) {
    const std::string connection = InternetAvailability() ? "True" : "False";
    PrepareBuffer();
    _buffer = {{EProp_AdType, data.Type()},
               {EProp_Placement, data.Placement()},
               {EProp_Result, data.Result()},
               {EProp_Connection, connection}};
    std::string levelText;
    // Two things can be absent: the analytics link, which gives a null pointer here, and the level
    // record inside the optional. Both are tested before a level field is read.
    const std::optional<LevelData>* level = analytics ? &analytics->GetCurrentLevelData() : nullptr;
    if (level && level->has_value()) {
        const std::string number = std::to_string((*level)->Index());
        const std::string type = (*level)->_LevelType() == LevelData::LevelType::normal ? "normal" : "";
        _buffer.insert(_buffer.end(), {{EProp_LevelNumber, number},
                                       {EProp_LevelName, "level_" + number},
                                       {EProp_LevelCount, std::to_string((*level)->LevelCount())},
                                       {EProp_LevelRandom, GameValues::GetRandomLevel() ? "1" : "0"},
                                       {EProp_LevelType, type}});
        // Entries 0 to 3 are the ad fields, which the log line below writes itself, so the level
        // text starts at 4. Level 7 begins it with "; level_number: 7; level_name: level_7".
        for (std::size_t i = 4; i < _buffer.size(); ++i) levelText += "; " + _buffer[i].first + ": " + _buffer[i].second;
    } else {
        Log::Warning(analytics ? "Ad Watch before any level start: sent without level fields"
                               : "AdsController has no analytics link: Ad Watch sent without level fields");
    }
    Log::Info("Ad Watch [ad_type: " + data.Type() + "; placement: " + data.Placement() + "; result: " + data.Result() +
              "; connection: " + connection + levelText + ";]");
    Send(E_VideoAdsWatched);
}

bool AdsController::InternetAvailability() const { return GetWorld().GetSystem<Platform>().IsNetworkReachable(); }

// Reports whatever _buffer holds, so a caller must clear and fill it first; the parameters of the
// previous event are still in it until then.
void AdsController::Send(const std::string& event) { GetWorld().GetSystem<Platform>().GetAnalytics().ReportEvent(event, _buffer); }

} // namespace hf::game
