/*
 * Hands out the device services, building a local one whenever a getter finds its slot empty; a
 * setter replaces the slot, and after a null one the next getter builds the local service again.
 * ProcessInput runs the work queued by RunOnMainThread and then completes vendor initialisations,
 * while AfterUpdate advances the ad network. Only the work queue is guarded by the mutex; the
 * getters and setters take no lock.
 */
#include "engine/platform/Platform.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/platform/LocalCloudAnalytics.h"
#include "engine/platform/LocalMobileAnalytics.h"
#include "engine/platform/LocalSocialSdk.h"
#include "engine/platform/LocalVendorAnalytics.h"
#include "engine/platform/MemoryMobileAnalytics.h"
#include "engine/platform/LocalVibrationDevice.h"
#include "engine/platform/SystemUrlOpener.h"

namespace hf {

Platform::Platform(World& world) : _world(world) {}

Platform::~Platform() = default;

void Platform::SetDataDirectory(std::filesystem::path directory) {
    _dataDirectory = std::move(directory);
    // Ends references handed out by GetPreferences, whose next call builds a store for the new
    // folder. An analytics service already made keeps the folder it was built with.
    if (_defaultPreferences) _preferences.reset();
}

Preferences& Platform::GetPreferences() {
    if (!_preferences) {
        // Marks the store as built here, which lets SetDataDirectory discard it; SetPreferences
        // clears the mark so that a store given from outside survives a folder change.
        _defaultPreferences = true;
        if (_dataDirectory.empty()) {
            Log::Warning("no data folder given: preferences are kept in memory only");
            _preferences = std::make_unique<MemoryPreferences>();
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

MobileAnalytics& Platform::GetAnalytics() {
    if (!_analytics) {
        if (_dataDirectory.empty()) {
            Log::Warning("no data folder given: analytics events are kept in memory only");
            _analytics = std::make_unique<MemoryMobileAnalytics>();
        } else {
            _analytics = std::make_unique<LocalMobileAnalytics>(_dataDirectory);
        }
    }
    return *_analytics;
}

VendorAnalytics& Platform::GetVendorAnalytics() {
    if (!_vendor) _vendor = std::make_unique<LocalVendorAnalytics>();
    return *_vendor;
}

void Platform::ProcessInput() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(_mainThreadMutex);
        // Taking the whole queue under the lock and running it after release lets work call
        // RunOnMainThread without deadlocking. What it adds waits for the next call: if the first
        // of two items posts a third, two run now and the third next time.
        due.swap(_mainThreadWork);
    }
    for (auto& work : due) work();
    // The cast gives null when no vendor service was made or another implementation was set, and
    // then nothing is completed here.
    if (auto* local = dynamic_cast<LocalVendorAnalytics*>(_vendor.get())) local->Complete();
}

void Platform::SetPreferences(std::unique_ptr<Preferences> preferences) {
    _preferences = std::move(preferences);
    _defaultPreferences = false;
}

void Platform::SetVibrationDevice(std::unique_ptr<VibrationDevice> device) { _vibration = std::move(device); }

SocialSdk& Platform::GetSocialSdk() {
    // The SDK posts through this Platform's queue, so its work runs in ProcessInput; the captured
    // pointer requires that the SDK not outlive the Platform.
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
    // A refused value leaves the earlier rate in force: after 60, a call with -1 still leaves 60,
    // while 0 is accepted.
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

void Platform::SetAnalytics(std::unique_ptr<MobileAnalytics> analytics) { _analytics = std::move(analytics); }

void Platform::SetVendorAnalytics(std::unique_ptr<VendorAnalytics> vendor) { _vendor = std::move(vendor); }

} // namespace hf

namespace hf {

AdNetwork& Platform::GetAdNetwork() {
    if (!_adNetwork) _adNetwork = std::make_unique<LocalAdNetwork>(_world);
    return *_adNetwork;
}

UrlOpener& Platform::GetUrlOpener() {
    if (!_urlOpener) _urlOpener = std::make_unique<SystemUrlOpener>();
    return *_urlOpener;
}

void Platform::SetAdNetwork(std::unique_ptr<AdNetwork> network) { _adNetwork = std::move(network); }

void Platform::SetUrlOpener(std::unique_ptr<UrlOpener> opener) { _urlOpener = std::move(opener); }

void Platform::AfterUpdate() {
    // Tests the slot instead of calling GetAdNetwork, which would create a network in a world that
    // never asked for one.
    if (_adNetwork) _adNetwork->Update();
}

} // namespace hf
