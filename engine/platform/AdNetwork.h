#pragma once
// The advertising-mediation service: a banner, interstitials and rewarded videos by
// ad unit identifier, each answering through the callbacks below on the main thread.
//
//   AdNetwork& ads = world.GetSystem<Platform>().GetAdNetwork();
//   ads.onSdkInitialized.Subscribe(this, &Me::Ready);
//   ads.Initialize();
//   ads.LoadRewardedAd(unit);                      // later: rewarded.loaded or .loadFailed
//   if (ads.IsRewardedAdReady(unit)) ads.ShowRewardedAd(unit);
//
// A shown advertisement is used up: load the next one. Callbacks are Events, so
// handlers may be attached and detached at run time, even from inside a callback
// (the delivery works on the list as it stood when it began). A rewarded video that
// pays delivers receivedReward before hidden.
#include <string>

#include "engine/core/Event.h"

namespace hf {

struct AdInfo {
    std::string adUnitId;
    std::string format;       // "INTER", "REWARDED" or "BANNER"
    std::string networkName;  // who filled it
};

struct AdErrorInfo {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct AdSdkConfiguration {
    bool isSuccessfullyInitialized = true;
};

enum class BannerPosition { BottomCenter };

// The callbacks of one full-screen format; every one names the ad unit.
struct FullScreenAdCallbacks {
    Event<const std::string&, const AdInfo&> loaded;
    Event<const std::string&, const AdErrorInfo&> loadFailed;
    Event<const std::string&, const AdInfo&> displayed;
    Event<const std::string&, const AdErrorInfo&, const AdInfo&> displayFailed;
    Event<const std::string&, const AdInfo&> clicked;
    Event<const std::string&, const AdInfo&> hidden;
};

struct RewardedAdCallbacks : FullScreenAdCallbacks {
    Event<const std::string&, const AdReward&, const AdInfo&> receivedReward;
};

struct BannerCallbacks {
    Event<const std::string&, const AdInfo&> loaded;
    Event<const std::string&, const AdErrorInfo&> loadFailed;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    Event<const AdSdkConfiguration&> onSdkInitialized;
    FullScreenAdCallbacks interstitial;
    RewardedAdCallbacks rewarded;
    BannerCallbacks banner;

    // Answers with onSdkInitialized once ready; calls before then are refused with a log line.
    // Advanced once a frame by the platform, after the frame's updates.
    virtual void Update() {}

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    // Creates the banner and starts loading it; it is drawn only while shown.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "",
                                  const std::string& customData = "") = 0;

    // The mediation's own diagnostics: which networks answer, what is loaded and shown.
    virtual void ShowMediationDebugger() = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "",
                                const std::string& customData = "") = 0;
};

} // namespace hf
