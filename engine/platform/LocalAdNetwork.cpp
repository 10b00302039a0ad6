/*
 * Imitates an ad network with timers and templates. Each initialise, load or show request queues a
 * closure, and Update runs those that have come due, which report the outcome through the base
 * class. A show opens the placeholder, whose countdown Update then refreshes until the close
 * button tears it down. The countdown also pays the reward, so closing refreshes it once more
 * before the advertisement is reported hidden.
 */
#include "engine/platform/LocalAdNetwork.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AdNetworkSettings.h"
#include "engine/platform/DebugPanelRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace hf {

void AdNetworkSettings::DescribeFields(Binder<AdNetworkSettings>& binder) {
    binder.Field("failLoads", &AdNetworkSettings::failLoads)
        .Field("loadSeconds", &AdNetworkSettings::loadSeconds)
        .Field("adSeconds", &AdNetworkSettings::adSeconds)
        .Field("placeholder", &AdNetworkSettings::placeholder)
        .Field("banner", &AdNetworkSettings::banner);
}

namespace {

const char* FormatText(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded video";
        case AdFormat::Banner: return "banner";
    }
    return "";
}

} // namespace

LocalAdNetwork::LocalAdNetwork(World& world) : _world(world) {}

LocalAdNetwork::~LocalAdNetwork() = default;

void LocalAdNetwork::ShowMediationDebugger() {
    Log::Info("ad network: mediation debugger opened");
    DebugPanelRegistry& panel = _world.GetSystem<DebugPanelRegistry>();
    // One page is enough: its closures read the state afresh whenever they are called.
    if (panel.Find(DebuggerPanelName)) return;
    panel.Add(DebuggerPanelName)
        .AddText("Network", "", [] { return std::string(NetworkName); })
        .AddBool("SDK initialised", "", [this] { return IsInitialized(); })
        .AddText("Banner", "", [this] {
            if (!BannerCreated()) return std::string("none");
            return BannerUnit() + (BannerLoaded() ? ", loaded" : ", loading") + (BannerShown() ? ", shown" : ", hidden");
        })
        .AddText("On screen", "", [this] { return IsShowing() ? ShowingUnit() : std::string("nothing"); });
}

const AdNetworkSettings& LocalAdNetwork::Settings() {
    if (!_settings) {
        _settings = _world.GetSystem<Assets>().Load<AdNetworkSettings>(AdNetworkSettings::Path);
        // Defaults stand in when nothing loads, so the reference is always valid and the load is
        // not tried again.
        if (!_settings) _settings = std::make_shared<AdNetworkSettings>();
    }
    return *_settings;
}

float LocalAdNetwork::Now() const { return _world.GetTime().realtimeSinceStartup; }

void LocalAdNetwork::After(float seconds, std::function<void()> complete) {
    _pending.push_back({Now() + seconds, std::move(complete)});
}

void LocalAdNetwork::Update() {
    // Completions may queue more; those wait for a later frame.
    std::vector<Pending> due;
    // Due entries leave _pending before any of them runs, since a completion that calls After
    // would grow the vector while it is being walked. Those due in the same frame run in the order
    // they were queued, not by due time.
    std::erase_if(_pending, [&](Pending& pending) {
        if (pending.due > Now()) return false;
        due.push_back(std::move(pending));
        return true;
    });
    for (Pending& pending : due) pending.complete();
    if (_placeholder) UpdateCountdown();
}

void LocalAdNetwork::OnInitializeRequested() {
    After(InitializeSeconds, [this] {
        Log::Info("ad network: initialised");
        CompleteInitialize();
    });
}

void LocalAdNetwork::OnLoadRequested(AdFormat format, const std::string& adUnitId) {
    const bool fail = Settings().failLoads;
    // The closure outlives this call, so it holds its own copy of adUnitId and the outcome decided
    // at the request.
    After(Settings().loadSeconds, [this, format, adUnitId, fail] {
        if (fail) {
            Log::Info(std::string("ad network: ") + FormatText(format) + " " + adUnitId + " failed to load (failLoads)");
            FailLoad(format, adUnitId, AdErrorInfo{NoFillCode, "No fill: failLoads is set in settings/AdNetwork.json"});
            return;
        }
        Log::Info(std::string("ad network: ") + FormatText(format) + " " + adUnitId + " loaded");
        CompleteLoad(format, adUnitId);
    });
}

void LocalAdNetwork::OnShowRequested(AdFormat format, const std::string& adUnitId) {
    Log::Info(std::string("ad network: showing ") + FormatText(format) + " " + adUnitId);
    // Even a zero delay waits for Update, so the placeholder never opens inside the caller's own
    // request.
    After(0, [this] { OpenPlaceholder(); });
}

void LocalAdNetwork::OpenPlaceholder() {
    const std::shared_ptr<Template> placeholder = Settings().placeholder;
    // Each lookup yields null when the one before it did, so the single check below covers a
    // missing template, child or component.
    Object* object = placeholder ? &_world.Instantiate(*placeholder) : nullptr;
    Object* close = object ? object->FindChild("Close") : nullptr;
    Object* body = object ? object->FindChild("Body") : nullptr;
    Object* countdown = object ? object->FindChild("Countdown") : nullptr;
    if (!close || !close->GetComponent<Button>() || !body || !body->GetComponent<Button>() || !countdown ||
        !countdown->GetComponent<Label>()) {
        Log::Error(std::string("ad network: ") + AdNetworkSettings::Path +
                   " names no placeholder template with Body and Close buttons and a Countdown label");
        // An incomplete placeholder must not stay over the game, as no close button would be wired
        // to remove it.
        if (object) _world.Destroy(*object);
        FailShowing(AdErrorInfo{-1, "no placeholder to show"});
        return;
    }
    _placeholder = object;
    _closeButton = close;
    _countdown = countdown->GetComponent<Label>();
    close->GetComponent<Button>()->onClick.Subscribe(this, &LocalAdNetwork::CloseClicked);
    body->GetComponent<Button>()->onClick.Subscribe(this, &LocalAdNetwork::BodyClicked);
    _shownAt = Now();
    // Reset for each opening, or a reward paid for the last video would block this one's.
    _paid = false;
    Log::Info("ad network: displayed");
    // Reported before the first countdown update: with adSeconds at 0 a rewarded video pays in
    // that very update, and the display must come before the reward.
    DisplayShowing();
    UpdateCountdown();
}

void LocalAdNetwork::UpdateCountdown() {
    const float left = Settings().adSeconds - (Now() - _shownAt);
    const bool rewardedVideo = ShowingFormat() == AdFormat::Rewarded;
    // Rounded up, so zero appears only when time is up: with adSeconds at 5, 1.2 seconds in leaves
    // 3.8 and reads 4.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(std::max(left, 0.0f))));
    if (rewardedVideo && left <= 0 && !_paid) {
        // Marked before the callback runs, so one opening pays once however often the countdown is
        // updated.
        _paid = true;
        Log::Info("ad network: reward received");
        RewardShowing(AdReward{"reward", 1});
    }
    // Tested after the payment, which therefore does not depend on the label.
    if (!_countdown) return;
    if (rewardedVideo) _countdown->text = _paid ? "REWARD EARNED" : "REWARD IN " + seconds;
    else _countdown->text = left > 0 ? "CLOSE IN " + seconds : "";
    if (_closeButton) _closeButton->SetActive(rewardedVideo || left <= 0);
}

void LocalAdNetwork::CloseClicked() {
    UpdateCountdown();  // a countdown that ended since the last frame pays before the close
    // The references are cleared before HideShowing reports, so its listeners run with no
    // placeholder held here.
    DestroyPlaceholder();
    Log::Info("ad network: hidden");
    HideShowing();
}

void LocalAdNetwork::BodyClicked() {
    Log::Info("ad network: clicked");
    ClickShowing();
}

void LocalAdNetwork::DestroyPlaceholder() {
    if (_placeholder) _world.Destroy(*_placeholder);
    // Emptied at once, which stops Update from running the countdown of a closed advertisement.
    _placeholder = {};
    _closeButton = {};
    _countdown = {};
}

void LocalAdNetwork::OnBannerVisibilityChanged() {
    if (!BannerShown()) {
        if (_banner) _world.Destroy(*_banner);
        _banner = {};
        return;
    }
    // A repeated notice while the banner is up must not create a second strip and lose the
    // reference to the first.
    if (_banner) return;
    if (const std::shared_ptr<Template> banner = Settings().banner) _banner = &_world.Instantiate(*banner);
    else Log::Warning(std::string("ad network: ") + AdNetworkSettings::Path + " names no banner template; nothing drawn");
}

} // namespace hf
