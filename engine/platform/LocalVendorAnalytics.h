#pragma once
// The vendor analytics on this machine, also the tests' fake: an initialisation
// completes at the next frame's start (Complete, called by the Platform), succeeding
// unless told otherwise; data collection is only recorded.
#include <functional>
#include <vector>

#include "engine/platform/VendorAnalytics.h"

namespace hf {

class LocalVendorAnalytics : public VendorAnalytics {
public:
    bool initializationSucceeds = true;

    void Initialize(std::function<void(bool succeeded)> done) override { _pending.push_back(std::move(done)); }
    void StartDataCollection() override { _collecting = true; }

    // Runs the callbacks of initialisations asked for before this call.
    void Complete();
    bool Collecting() const { return _collecting; }

private:
    std::vector<std::function<void(bool)>> _pending;
    bool _collecting = false;
};

} // namespace hf
