#pragma once
// Mobile analytics on this machine: each event becomes one JSON line
//   {"event":"level_start","parameters":{"level_number":"1",...}}
// appended to analytics.jsonl in the data folder. Events wait in memory until the
// buffer is sent or the service goes away (at quit); each send appends whole lines in
// one write, so a reader never sees half a line. The file is opened as DataFile opens
// the data folder's files: no link followed, no FIFO waited on, anything but a regular
// file moved aside and reported, so analytics never blocks the game nor writes elsewhere.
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
    // The file for appending, or -1 (reported; the events wait for the next send).
    int Open();

    std::filesystem::path _file;
    std::string _pending;  // complete lines not yet written
};

} // namespace hf
