#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/platform/FakePreferences.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/platform/LocalMobileAnalytics.h"
#include "engine/platform/LocalVendorAnalytics.h"
#include "engine/platform/RecordingMobileAnalytics.h"
#include "engine/platform/LocalVibrationDevice.h"
#include "engine/platform/SystemUrlOpener.h"

namespace hf {

Platform::Platform(World& world) : _world(world) {}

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

MobileAnalytics& Platform::GetAnalytics() {
    if (!_analytics) {
        if (_dataDirectory.empty()) {
            Log::Warning("no data folder given: analytics events are kept in memory only");
            _analytics = std::make_unique<RecordingMobileAnalytics>();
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
    if (auto* local = dynamic_cast<LocalVendorAnalytics*>(_vendor.get())) local->Complete();
}

void Platform::SetPreferences(std::unique_ptr<Preferences> preferences) {
    _preferences = std::move(preferences);
    _defaultPreferences = false;
}

void Platform::SetVibrationDevice(std::unique_ptr<VibrationDevice> device) { _vibration = std::move(device); }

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
    if (_adNetwork) _adNetwork->Update();
}

} // namespace hf
