#pragma once
// The bookkeeping every ad network shares: whether it is initialised, which units
// hold a loaded advertisement, the banner's state and the advertisement on screen.
// A derived network decides when requests complete (at once, after a delay, by a
// test's hand) through the protected Complete/Fail operations, which keep the
// state and raise the callbacks in the order a mediation SDK does.
#include <set>
#include <string>

#include "engine/platform/AdNetwork.h"

namespace hf {

enum class AdFormat { Interstitial, Rewarded, Banner };

class BasicAdNetwork : public AdNetwork {
public:
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    void LoadInterstitial(const std::string& adUnitId) override { RequestLoad(AdFormat::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "",
                          const std::string& customData = "") override;

    void LoadRewardedAd(const std::string& adUnitId) override { RequestLoad(AdFormat::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "",
                        const std::string& customData = "") override;

    bool BannerCreated() const { return !_bannerUnit.empty(); }
    const std::string& BannerUnit() const { return _bannerUnit; }
    BannerPosition GetBannerPosition() const { return _bannerPosition; }
    bool BannerShown() const { return _bannerShown; }
    bool BannerLoaded() const { return _bannerLoaded; }

    // The full-screen advertisement on screen, from its show request until hidden.
    bool IsShowing() const { return !_showingUnit.empty(); }
    AdFormat ShowingFormat() const { return _showingFormat; }
    const std::string& ShowingUnit() const { return _showingUnit; }

protected:
    static constexpr const char* NetworkName = "Local";

    virtual void OnInitializeRequested() = 0;
    virtual void OnLoadRequested(AdFormat format, const std::string& adUnitId) = 0;
    virtual void OnShowRequested(AdFormat, const std::string&) {}
    virtual void OnBannerVisibilityChanged() {}

    void CompleteInitialize();
    void CompleteLoad(AdFormat format, const std::string& adUnitId);
    void FailLoad(AdFormat format, const std::string& adUnitId, const AdErrorInfo& error);
    // What happens to the advertisement on screen; each does nothing when none is.
    void DisplayShowing();
    void FailShowing(const AdErrorInfo& error);  // it leaves the screen
    void ClickShowing();
    void RewardShowing(const AdReward& reward);  // rewarded videos only
    void HideShowing();

    AdInfo Info(AdFormat format, const std::string& adUnitId) const;

private:
    void RequestLoad(AdFormat format, const std::string& adUnitId);
    void RequestShow(AdFormat format, const std::string& adUnitId);
    FullScreenAdCallbacks& CallbacksOf(AdFormat format);
    std::set<std::string>& ReadyUnits(AdFormat format);
    void EndShowing();

    bool _initialized = false;
    std::set<std::string> _readyInterstitials;
    std::set<std::string> _readyRewarded;
    std::string _bannerUnit;
    BannerPosition _bannerPosition = BannerPosition::BottomCenter;
    bool _bannerShown = false;
    bool _bannerLoaded = false;
    std::string _showingUnit;
    AdFormat _showingFormat = AdFormat::Interstitial;
};

} // namespace hf
