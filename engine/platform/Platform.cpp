#include "engine/platform/Platform.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/FakePreferences.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/LocalCloudAnalytics.h"
#include "engine/platform/LocalSocialSdk.h"
#include "engine/platform/LocalVibrationDevice.h"

namespace hf {

Platform::Platform(World&) {}

Platform::~Platform() = default;

void Platform::SetDataDirectory(std::filesystem::path directory) {
    _dataDirectory = std::move(directory);
    if (_defaultPreferences) _preferences.reset();
}

Preferences& Platform::GetPreferences() {
    if (!_preferences) {
        _defaultPreferences = true;
        if (_dataDirectory.empty()) {
            Log::Warning("no data folder given: preferences are kept in memory only");
            _preferences = std::make_unique<FakePreferences>();
        } else {
            _preferences = std::make_unique<FilePreferences>(_dataDirectory);
        }
    }
    return *_preferences;
}

VibrationDevice& Platform::GetVibration() {
    if (!_vibration) _vibration = std::make_unique<LocalVibrationDevice>();
    return *_vibration;
}

void Platform::SetPreferences(std::unique_ptr<Preferences> preferences) {
    _preferences = std::move(preferences);
    _defaultPreferences = false;
}

void Platform::SetVibrationDevice(std::unique_ptr<VibrationDevice> device) { _vibration = std::move(device); }

SocialSdk& Platform::GetSocialSdk() {
    if (!_socialSdk)
        _socialSdk = std::make_unique<LocalSocialSdk>([this](std::function<void()> work) { RunOnMainThread(std::move(work)); });
    return *_socialSdk;
}

CloudAnalytics& Platform::GetCloudAnalytics() {
    if (!_cloudAnalytics) _cloudAnalytics = std::make_unique<LocalCloudAnalytics>();
    return *_cloudAnalytics;
}

void Platform::SetSocialSdk(std::unique_ptr<SocialSdk> sdk) { _socialSdk = std::move(sdk); }

void Platform::SetCloudAnalytics(std::unique_ptr<CloudAnalytics> analytics) { _cloudAnalytics = std::move(analytics); }

void Platform::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond < 0) {
        Log::Error("target frame rate " + std::to_string(framesPerSecond) + " refused: it cannot be negative");
        return;
    }
    _targetFrameRate = framesPerSecond;
}

void Platform::RunOnMainThread(std::function<void()> work) {
    const std::lock_guard lock(_mainThreadMutex);
    _mainThreadWork.push_back(std::move(work));
}

void Platform::ProcessInput() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(_mainThreadMutex);
        due.swap(_mainThreadWork);
    }
    for (auto& work : due) work();
}

} // namespace hf
