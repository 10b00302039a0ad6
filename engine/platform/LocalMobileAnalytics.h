#pragma once
// Mobile analytics on this machine: each event becomes one JSON line
//   {"event":"level_start","parameters":{"level_number":"1",...}}
// appended to analytics.jsonl in the data folder. Events wait in memory until the
// buffer is sent or the service goes away (at quit); each send appends whole lines in
// one write, so a reader never sees half a line.
#include <filesystem>
#include <string>

#include "engine/platform/MobileAnalytics.h"

namespace hf {

class LocalMobileAnalytics : public MobileAnalytics {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    explicit LocalMobileAnalytics(std::filesystem::path dataDirectory);
    ~LocalMobileAnalytics() override;

    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SendEventsBuffer() override;

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    std::string _pending;  // complete lines not yet written
};

} // namespace hf
