// The local analytics stand-in writes whole JSON lines to analytics.jsonl only when
// its buffer is sent or it goes away, in the order reported, parameters in order.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/platform/LocalMobileAnalytics.h"
#include "engine/platform/LocalVendorAnalytics.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/Platform.h"
#include "engine/core/World.h"
#include "support/CaseName.h"
#include "support/TempDirectory.h"
#include "support/LogCapture.h"

namespace hf::test {
namespace {

// Opens the file afresh on each call, so the result is what has reached the disk at that moment. A
// file that cannot be opened gives an empty vector rather than an error, and a last line without
// its newline still counts as a line.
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
        // The inner block ends this object's life before the last read below: the second event is
        // never sent by hand, so only the destructor can bring it to the file.
        LocalMobileAnalytics analytics(folder.Path());
        analytics.ReportEvent("level_start", {{"level_number", "1"}, {"level_name", "level_1"}});
        EXPECT_FALSE(std::filesystem::exists(file));
        analytics.SendEventsBuffer();
        ASSERT_EQ(Lines(file).size(), 1u);
        // Compared as exact text because parsing would hide the parameter order: nlohmann::json
        // sorts object keys, which would put level_name before level_number whatever the line
        // says.
        EXPECT_EQ(Lines(file)[0], R"({"event":"level_start","parameters":{"level_number":"1","level_name":"level_1"}})");
        // The value holds quotes and a newline. Written unescaped, the newline would break the
        // event over two lines, and the count of 2 below would fail.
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
    // Only the path is made here, not the folder, so the first send has nowhere to create its
    // file.
    const auto missing = folder.Path() / "not-yet";
    LocalMobileAnalytics analytics(missing);
    analytics.ReportEvent("level_finish", {{"result", "Win"}});
    analytics.SendEventsBuffer();
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot open"), 1);
    std::filesystem::create_directory(missing);
    // An event without parameters must be written too. It is reported after the failed send, so it
    // also shows that the kept event goes out first.
    analytics.ReportEvent("level_start", {});
    analytics.SendEventsBuffer();
    const auto lines = Lines(missing / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "level_finish");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "level_start");
}

// Something that is not a regular file at the analytics file's name.
struct Planted {
    std::string name;
    // Puts something at `file` before the analytics starts. `outside` is an existing text file in
    // another folder, needed only by the link cases.
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& outside)> plant;
};

class AnalyticsFileTest : public ::testing::TestWithParam<Planted> {};

// Each case reports one event and lets the destructor write it. The FIFO case is why waiting
// matters: opening a FIFO for writing normally blocks until a reader comes, and here none does, so
// the test would hang.
TEST_P(AnalyticsFileTest, IsMovedAsideAndReportedAndTheEventsGoToANewFileWithoutWaiting) {
    LogCapture log;
    TempDirectory folder;
    TempDirectory elsewhere;
    const auto file = folder.Path() / "analytics.jsonl";
    const auto outside = elsewhere.Path() / "target.txt";
    TempDirectory::WriteText(outside, "not yours\n");
    GetParam().plant(file, outside);
    {
        LocalMobileAnalytics analytics(folder.Path());
        analytics.ReportEvent("level_start", {{"level_number", "1"}});
    }
    // Appending through the planted link would have changed this text, so finding it untouched
    // shows that the link was not followed.
    EXPECT_EQ(TempDirectory::ReadText(outside), "not yours\n");
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "level_start");
    EXPECT_EQ(log.Count(LogLevel::Error, "damaged"), 1);
    // Collects what was renamed in the same folder. Exactly one entry means the planted thing was
    // kept under a new name, neither deleted nor moved twice.
    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with("analytics.jsonl.damaged-")) aside.push_back(entry.path());
    EXPECT_EQ(aside.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Planted, AnalyticsFileTest,
    ::testing::Values(Planted{"link to a file elsewhere",
                              [](const auto& file, const auto& outside) { std::filesystem::create_symlink(outside, file); }},
                      Planted{"FIFO", [](const auto& file, const auto&) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
                      Planted{"folder", [](const auto& file, const auto&) { std::filesystem::create_directory(file); }},
                      Planted{"dangling link", [](const auto& file, const auto& outside) {
                                  // std::filesystem::exists follows links and answers false for
                                  // this one, yet opening the name for writing would create the
                                  // absent target in the other folder.
                                  std::filesystem::create_symlink(outside.parent_path() / "absent", file);
                              }}),
    CaseName());

TEST(PlatformServicesTest, VendorInitialisationCompletesAtTheNextFrameAndReachabilityIsASetting) {
    World world;
    Platform& platform = world.GetSystem<Platform>();
    std::vector<bool> results;
    // The callback only records its answer, so the vector shows both when it ran and how often:
    // empty before the first frame, one entry after it, and still one after the second.
    platform.GetVendorAnalytics().Initialize([&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(results.empty());
    world.Frame(0.02f);
    EXPECT_EQ(results, std::vector<bool>{true});
    world.Frame(0.02f);
    EXPECT_EQ(results.size(), 1u);

    EXPECT_EQ(platform.GetNetworkReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    platform.SetNetworkReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(platform.GetNetworkReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(ParseNetworkReachability("carrier"), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(ParseNetworkReachability("none"), NetworkReachability::NotReachable);
    // An unknown word gives no value at all instead of falling back to one of the known states.
    EXPECT_EQ(ParseNetworkReachability("wifi"), std::nullopt);
}

} // namespace
} // namespace hf::test
