#pragma once
// Platform: the world's way to the device services.
//
//   Platform& platform = world.GetSystem<Platform>();
//   platform.SetDataDirectory(dir);            // app: before anything reads a preference
//   platform.GetPreferences().SetString(k, v); // game code
//   platform.GetVibration().Pulse(40, 120);
//   platform.SetPreferences(std::make_unique<MemoryPreferences>());       // tests
//   platform.SetVibrationDevice(std::make_unique<FakeVibrationDevice>()); // tests
//   platform.GetAnalytics().ReportEvent("level_start", {{"level_number", "1"}});
//   platform.SetAnalytics(std::make_unique<MemoryMobileAnalytics>());     // tests
//   platform.GetAdNetwork().Initialize();
//   platform.GetUrlOpener().Open("https://...");
//
// Services are made on first use: preferences in prefs.json and analytics in
// analytics.jsonl of the data folder (both kept in memory only, with a warning, when no
// data folder was given), the local vibration device, the local vendor analytics, social
// SDK and cloud analytics (whose initialisations complete at the start of a later frame),
// the local ad network (placeholders drawn over the game, advanced after every frame's
// updates) and the system browser. Network reachability is a plain value, the local network unless set.
// Work handed over from other threads (RunOnMainThread) runs at the start of the next
// frame, before anything else of that frame.
// A reference from a getter lasts until the next setter call, so
// keep the Platform, not the service.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/CloudAnalytics.h"
#include "engine/platform/MobileAnalytics.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SocialSdk.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/VendorAnalytics.h"
#include "engine/platform/VibrationDevice.h"

namespace hf {

class World;

class Platform : public WorldSystem {
public:
    explicit Platform(World& world);
    ~Platform() override;

    // Takes effect for the preferences store made next; an existing one is kept
    // unless it is the default store, which is reopened in the new folder.
    void SetDataDirectory(std::filesystem::path directory);
    const std::filesystem::path& DataDirectory() const { return _dataDirectory; }

    Preferences& GetPreferences();
    VibrationDevice& GetVibration();
    MobileAnalytics& GetAnalytics();
    VendorAnalytics& GetVendorAnalytics();
    NetworkReachability GetNetworkReachability() const { return _reachability; }
    bool IsNetworkReachable() const { return _reachability != NetworkReachability::NotReachable; }
    AdNetwork& GetAdNetwork();
    UrlOpener& GetUrlOpener();

    void SetPreferences(std::unique_ptr<Preferences> preferences);
    void SetVibrationDevice(std::unique_ptr<VibrationDevice> device);
    void SetAnalytics(std::unique_ptr<MobileAnalytics> analytics);
    void SetVendorAnalytics(std::unique_ptr<VendorAnalytics> vendor);
    void SetNetworkReachability(NetworkReachability reachability) { _reachability = reachability; }
    void SetAdNetwork(std::unique_ptr<AdNetwork> network);
    void SetUrlOpener(std::unique_ptr<UrlOpener> opener);

    void ProcessInput() override;
    void AfterUpdate() override;

    SocialSdk& GetSocialSdk();
    CloudAnalytics& GetCloudAnalytics();
    void SetSocialSdk(std::unique_ptr<SocialSdk> sdk);
    void SetCloudAnalytics(std::unique_ptr<CloudAnalytics> analytics);

    // Frames a second the front end aims at; 0 (the default) leaves it to the front end.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);

    // Thread-safe: `work` runs on the main thread at the start of the next frame.
    void RunOnMainThread(std::function<void()> work);

private:
    // Declared first so it outlives the services, whose worker threads may still post.
    std::mutex _mainThreadMutex;
    std::vector<std::function<void()>> _mainThreadWork;

    World& _world;
    std::filesystem::path _dataDirectory;
    std::unique_ptr<Preferences> _preferences;
    bool _defaultPreferences = false;
    std::unique_ptr<VibrationDevice> _vibration;
    std::unique_ptr<MobileAnalytics> _analytics;
    std::unique_ptr<VendorAnalytics> _vendor;
    NetworkReachability _reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::unique_ptr<AdNetwork> _adNetwork;
    std::unique_ptr<UrlOpener> _urlOpener;
    std::unique_ptr<SocialSdk> _socialSdk;
    std::unique_ptr<CloudAnalytics> _cloudAnalytics;
    int _targetFrameRate = 0;
};

} // namespace hf
