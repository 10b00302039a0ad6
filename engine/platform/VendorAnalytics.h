#pragma once
// The engine vendor's analytics service. Its initialisation is asynchronous: the
// callback runs on the main thread in a later frame, never inside Initialize.
#include <functional>

namespace hf {

class VendorAnalytics {
public:
    virtual ~VendorAnalytics() = default;

    virtual void Initialize(std::function<void(bool succeeded)> done) = 0;
    virtual void StartDataCollection() = 0;
};

} // namespace hf
