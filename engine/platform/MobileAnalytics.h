#pragma once
// The mobile analytics service: named events with text parameters, kept in a buffer
// until it is sent. Parameters keep the order they were added in.
#include <string>
#include <utility>
#include <vector>

namespace hf {

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class MobileAnalytics {
public:
    virtual ~MobileAnalytics() = default;

    virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    // Delivers every buffered event at once.
    virtual void SendEventsBuffer() = 0;
};

} // namespace hf
