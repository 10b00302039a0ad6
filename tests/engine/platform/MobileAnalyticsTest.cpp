// The local analytics stand-in writes whole JSON lines to analytics.jsonl only when
// its buffer is sent or it goes away, in the order reported, parameters in order.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/LocalMobileAnalytics.h"
#include "engine/platform/LocalVendorAnalytics.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/Platform.h"
#include "engine/core/World.h"
#include "support/TempDirectory.h"
#include "support/LogCapture.h"

namespace hf::test {
namespace {

// A file that cannot be opened gives an empty list, the same as an empty file, so callers that
// care about the difference check for existence themselves.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(LocalMobileAnalyticsTest, EventsReachTheFileOnlyWhenTheBufferIsSentOrAtTheEnd) {
    TempDirectory folder;
    const auto file = folder.Path() / "analytics.jsonl";
    {
        // The inner scope matters: leaving it destroys the analytics, and that is what writes the
        // second event.
        LocalMobileAnalytics analytics(folder.Path());
        analytics.ReportEvent("level_start", {{"level_number", "1"}, {"level_name", "level_1"}});
        // Reporting alone does not even create the file.
        EXPECT_FALSE(std::filesystem::exists(file));
        analytics.SendEventsBuffer();
        ASSERT_EQ(Lines(file).size(), 1u);
        // Compared as text because a parsed object would hide the order: level_number comes before
        // level_name as reported, where sorting would swap them.
        EXPECT_EQ(Lines(file)[0], R"({"event":"level_start","parameters":{"level_number":"1","level_name":"level_1"}})");
        // The quotes and the line break must be escaped in the file. A raw line break would split
        // this event over two lines, and the count of 2 below would fail.
        analytics.ReportEvent("rate_us", {{"rate_result", "5 \"stars\"\n"}});
        EXPECT_EQ(Lines(file).size(), 1u);
    }
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    const auto event = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(event["event"], "rate_us");
    EXPECT_EQ(event["parameters"]["rate_result"], "5 \"stars\"\n");
}

TEST(LocalMobileAnalyticsTest, AnUnwritableFolderKeepsTheEventsForTheNextSend) {
    LogCapture log;
    TempDirectory folder;
    // The folder is named but not created, so the first send cannot open its file.
    const auto missing = folder.Path() / "not-yet";
    LocalMobileAnalytics analytics(missing);
    analytics.ReportEvent("level_finish", {{"result", "Win"}});
    // The failed send logs one error and keeps level_finish in the buffer.
    analytics.SendEventsBuffer();
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot open"), 1);
    std::filesystem::create_directory(missing);
    analytics.ReportEvent("level_start", {});
    analytics.SendEventsBuffer();
    const auto lines = Lines(missing / "analytics.jsonl");
    // The second send writes both events, the kept one first, so a failure neither loses nor
    // reorders nor doubles anything.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "level_finish");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "level_start");
}

TEST(PlatformServicesTest, VendorInitialisationCompletesAtTheNextFrameAndReachabilityIsASetting) {
    World world;
    Platform& platform = world.GetSystem<Platform>();
    std::vector<bool> results;
    platform.GetVendorAnalytics().Initialize([&](bool ok) { results.push_back(ok); });
    // The callback must not run inside Initialize; it waits for the next frame.
    EXPECT_TRUE(results.empty());
    world.Frame(0.02f);
    EXPECT_EQ(results, std::vector<bool>{true});
    // A second frame shows that the callback is dropped after its one call.
    world.Frame(0.02f);
    EXPECT_EQ(results.size(), 1u);

    EXPECT_EQ(platform.GetNetworkReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    platform.SetNetworkReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(platform.GetNetworkReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(ParseNetworkReachability("carrier"), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(ParseNetworkReachability("none"), NetworkReachability::NotReachable);
    // An unknown word gives no value instead of falling back to some setting, so the caller can
    // tell a bad setting from "none".
    EXPECT_EQ(ParseNetworkReachability("wifi"), std::nullopt);
}

} // namespace
} // namespace hf::test
