/*
 * Turns requests from the game and answers from a derived network into one consistent state and
 * the matching callbacks. A load or show request is checked here and handed to an On... hook; the
 * derived class later calls Complete, Fail or one of the Showing operations. An interstitial or
 * rewarded unit goes from loaded, into its ready set, to shown, which takes it out again and makes
 * it the single advertisement on screen. State changes come before the callback that reports them,
 * so a handler sees the new state.
 */
#include "engine/platform/BasicAdNetwork.h"

#include "engine/core/Log.h"

namespace hf {
namespace {

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::Banner: return "BANNER";
    }
    return "";
}

constexpr int NotReadyCode = -24;

} // namespace

// Until CompleteInitialize runs, each repeated call reaches the hook again; afterwards calls do
// nothing.
void BasicAdNetwork::Initialize() {
    if (_initialized) return;
    OnInitializeRequested();
}

void BasicAdNetwork::CompleteInitialize() {
    if (_initialized) return;
    // Set before the event so that a handler can start loading from inside it without being
    // refused.
    _initialized = true;
    onSdkInitialized.Raise(AdSdkConfiguration{});
}

void BasicAdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    if (!_initialized) {
        Log::Warning("ad network: banner " + adUnitId + " created before the network is initialised; ignored");
        return;
    }
    _bannerUnit = adUnitId;
    _bannerPosition = position;
    // Cleared before the request because a derived network may complete the load inside the hook;
    // clearing afterwards would wipe out that answer.
    _bannerLoaded = false;
    OnLoadRequested(AdFormat::Banner, adUnitId);
}

void BasicAdNetwork::ShowBanner(const std::string& adUnitId) {
    // Ignoring other units and repeated calls means the hook runs only when visibility really
    // changes.
    if (adUnitId != _bannerUnit || _bannerShown) return;
    _bannerShown = true;
    OnBannerVisibilityChanged();
}

void BasicAdNetwork::HideBanner(const std::string& adUnitId) {
    if (adUnitId != _bannerUnit || !_bannerShown) return;
    _bannerShown = false;
    OnBannerVisibilityChanged();
}

void BasicAdNetwork::RequestLoad(AdFormat format, const std::string& adUnitId) {
    if (!_initialized) {
        Log::Warning(std::string("ad network: ") + FormatName(format) + " " + adUnitId +
                     " loaded before the network is initialised; ignored");
        return;
    }
    OnLoadRequested(format, adUnitId);
}

void BasicAdNetwork::CompleteLoad(AdFormat format, const std::string& adUnitId) {
    if (format == AdFormat::Banner) {
        if (adUnitId != _bannerUnit) return;  // a banner destroyed or replaced meanwhile
        _bannerLoaded = true;
        banner.loaded.Raise(adUnitId, Info(format, adUnitId));
        return;
    }
    // Marked ready before the event, so a handler may show the unit straight away. The ready units
    // form a set: loading one twice still gives a single showing.
    ReadyUnits(format).insert(adUnitId);
    CallbacksOf(format).loaded.Raise(adUnitId, Info(format, adUnitId));
}

void BasicAdNetwork::FailLoad(AdFormat format, const std::string& adUnitId, const AdErrorInfo& error) {
    if (format == AdFormat::Banner) {
        if (adUnitId == _bannerUnit) banner.loadFailed.Raise(adUnitId, error);
        return;
    }
    // A failed load leaves the ready set alone, so an advertisement loaded earlier for this unit
    // can still be shown.
    CallbacksOf(format).loadFailed.Raise(adUnitId, error);
}

bool BasicAdNetwork::IsInterstitialReady(const std::string& adUnitId) const {
    return _readyInterstitials.contains(adUnitId);
}

bool BasicAdNetwork::IsRewardedAdReady(const std::string& adUnitId) const { return _readyRewarded.contains(adUnitId); }

void BasicAdNetwork::ShowInterstitial(const std::string& adUnitId, const std::string&, const std::string&) {
    RequestShow(AdFormat::Interstitial, adUnitId);
}

void BasicAdNetwork::ShowRewardedAd(const std::string& adUnitId, const std::string&, const std::string&) {
    RequestShow(AdFormat::Rewarded, adUnitId);
}

// Showing what is not ready, or while another advertisement is up, fails to display
// at once, as a mediation SDK answers.
void BasicAdNetwork::RequestShow(AdFormat format, const std::string& adUnitId) {
    std::set<std::string>& ready = ReadyUnits(format);
    if (IsShowing() || !ready.contains(adUnitId)) {
        // With A on screen, a request for a ready B fails with the "on screen" message and B stays
        // ready for later.
        const AdErrorInfo error{NotReadyCode, IsShowing() ? "another advertisement is on screen" : "not ready"};
        CallbacksOf(format).displayFailed.Raise(adUnitId, error, Info(format, adUnitId));
        return;
    }
    // The unit is used up and recorded as showing before the hook, since the Showing operations do
    // nothing until _showingUnit is set and a derived network may call them from within it.
    ready.erase(adUnitId);
    _showingUnit = adUnitId;
    _showingFormat = format;
    OnShowRequested(format, adUnitId);
}

void BasicAdNetwork::DisplayShowing() {
    if (!IsShowing()) return;
    CallbacksOf(_showingFormat).displayed.Raise(_showingUnit, Info(_showingFormat, _showingUnit));
}

void BasicAdNetwork::FailShowing(const AdErrorInfo& error) {
    if (!IsShowing()) return;
    // Copied because EndShowing clears the member. Ending first lets a handler request the next
    // advertisement without meeting the "on screen" refusal.
    const std::string unit = _showingUnit;
    const AdFormat format = _showingFormat;
    EndShowing();
    CallbacksOf(format).displayFailed.Raise(unit, error, Info(format, unit));
}

void BasicAdNetwork::ClickShowing() {
    if (!IsShowing()) return;
    CallbacksOf(_showingFormat).clicked.Raise(_showingUnit, Info(_showingFormat, _showingUnit));
}

void BasicAdNetwork::RewardShowing(const AdReward& reward) {
    // The reward leaves the advertisement on screen; HideShowing must still follow to end it.
    if (!IsShowing() || _showingFormat != AdFormat::Rewarded) return;
    rewarded.receivedReward.Raise(_showingUnit, reward, Info(_showingFormat, _showingUnit));
}

void BasicAdNetwork::HideShowing() {
    if (!IsShowing()) return;
    const std::string unit = _showingUnit;
    const AdFormat format = _showingFormat;
    EndShowing();
    CallbacksOf(format).hidden.Raise(unit, Info(format, unit));
}

// An empty unit is what IsShowing tests, so the old _showingFormat may stay behind unread.
void BasicAdNetwork::EndShowing() { _showingUnit.clear(); }

AdInfo BasicAdNetwork::Info(AdFormat format, const std::string& adUnitId) const {
    return AdInfo{adUnitId, FormatName(format), NetworkName};
}

// Every format but Rewarded gets the interstitial callbacks, so callers must deal with Banner
// beforehand, as CompleteLoad and FailLoad do.
FullScreenAdCallbacks& BasicAdNetwork::CallbacksOf(AdFormat format) {
    return format == AdFormat::Rewarded ? static_cast<FullScreenAdCallbacks&>(rewarded) : interstitial;
}

std::set<std::string>& BasicAdNetwork::ReadyUnits(AdFormat format) {
    return format == AdFormat::Rewarded ? _readyRewarded : _readyInterstitials;
}

} // namespace hf
