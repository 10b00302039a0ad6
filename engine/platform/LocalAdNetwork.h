#pragma once
// The ad network on this machine. Requests complete after a short real-time delay
// (loads fail instead when settings/AdNetwork.json sets failLoads). A shown
// advertisement is a placeholder drawn over the game from a content template: a
// countdown and a close button; pressing its body counts as a click. A rewarded
// video pays when its countdown ends (before it can be hidden); closing it earlier
// pays nothing. An interstitial's close button appears when its countdown ends.
// The banner is a strip at the bottom centre while it is shown. Every callback is logged.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/BasicAdNetwork.h"

namespace hf {

class AdNetworkSettings;
class Button;
class Label;
class Object;
class World;

class LocalAdNetwork : public BasicAdNetwork {
public:
    static constexpr float InitializeSeconds = 0.1f;
    static constexpr int NoFillCode = 204;

    explicit LocalAdNetwork(World& world);
    ~LocalAdNetwork() override;

    void Update() override;
    // A page of the developer panel (F1 on the desktop) with the network's state.
    void ShowMediationDebugger() override;

    static constexpr const char* DebuggerPanelName = "Mediation Debugger";

protected:
    void OnInitializeRequested() override;
    void OnLoadRequested(AdFormat format, const std::string& adUnitId) override;
    void OnShowRequested(AdFormat format, const std::string& adUnitId) override;
    void OnBannerVisibilityChanged() override;

private:
    struct Pending {
        float due;  // real seconds since start-up
        std::function<void()> complete;
    };

    const AdNetworkSettings& Settings();
    float Now() const;
    void After(float seconds, std::function<void()> complete);
    void OpenPlaceholder();
    void UpdateCountdown();
    void CloseClicked();
    void BodyClicked();
    void DestroyPlaceholder();

    World& _world;
    std::shared_ptr<AdNetworkSettings> _settings;
    std::vector<Pending> _pending;
    Ref<Object> _placeholder;
    Ref<Object> _closeButton;
    Ref<Label> _countdown;
    Ref<Object> _banner;
    float _shownAt = 0;
    bool _paid = false;
};

} // namespace hf
