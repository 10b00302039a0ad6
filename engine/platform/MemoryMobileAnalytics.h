#pragma once
// Mobile analytics kept in memory: the service of a world given no data folder, and of
// tests, which read every event and every buffer send in order.
#include <string>
#include <vector>

#include "engine/platform/MobileAnalytics.h"

namespace hf {

class MemoryMobileAnalytics : public MobileAnalytics {
public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
        int sendsBefore;  // buffer sends made before this event was reported
    };

    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        _events.push_back({name, parameters, _sends});
    }
    void SendEventsBuffer() override { ++_sends; }

    const std::vector<Event>& Events() const { return _events; }
    int Sends() const { return _sends; }

private:
    std::vector<Event> _events;
    int _sends = 0;
};

} // namespace hf
