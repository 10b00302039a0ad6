#pragma once
// Platform: the world's way to the device services.
//
//   Platform& platform = world.GetSystem<Platform>();
//   platform.SetDataDirectory(dir);            // app: before anything reads a preference
//   platform.GetPreferences().SetString(k, v); // game code
//   platform.GetVibration().Pulse(40, 120);
//   platform.SetPreferences(std::make_unique<FakePreferences>());        // tests
//   platform.SetVibrationDevice(std::make_unique<FakeVibrationDevice>()); // tests
//
// Services are made on first use: preferences in prefs.json of the data folder (kept
// in memory only, with a warning, when no data folder was given), the local
// vibration device, social SDK and cloud analytics.
//
// Work handed over from other threads (RunOnMainThread) runs at the start of the next
// frame, before anything else of that frame. A reference from a getter lasts until the next setter call, so
// keep the Platform, not the service.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/platform/CloudAnalytics.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SocialSdk.h"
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

    void SetPreferences(std::unique_ptr<Preferences> preferences);
    void SetVibrationDevice(std::unique_ptr<VibrationDevice> device);

    SocialSdk& GetSocialSdk();
    CloudAnalytics& GetCloudAnalytics();
    void SetSocialSdk(std::unique_ptr<SocialSdk> sdk);
    void SetCloudAnalytics(std::unique_ptr<CloudAnalytics> analytics);

    // Frames a second the front end aims at; 0 (the default) leaves it to the front end.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);

    // Thread-safe: `work` runs on the main thread at the start of the next frame.
    void RunOnMainThread(std::function<void()> work);

    void ProcessInput() override;

private:
    // Declared first so it outlives the services, whose worker threads may still post.
    std::mutex _mainThreadMutex;
    std::vector<std::function<void()>> _mainThreadWork;

    std::filesystem::path _dataDirectory;
    std::unique_ptr<Preferences> _preferences;
    bool _defaultPreferences = false;
    std::unique_ptr<VibrationDevice> _vibration;
    std::unique_ptr<SocialSdk> _socialSdk;
    std::unique_ptr<CloudAnalytics> _cloudAnalytics;
    int _targetFrameRate = 0;
};

} // namespace hf
