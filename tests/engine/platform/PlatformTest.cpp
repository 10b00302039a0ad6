/*
 * Checks the services that a world's Platform hands out: preferences, vibration, the social SDK,
 * work queued for the main thread and the target frame rate. Each test builds its own World, so a
 * service installed or a folder named in one does not carry over to the next. Defaults are judged
 * by what they leave behind, such as a stored value or a log line, while installed fakes are
 * watched directly. Queued work shows only after World::Frame, so the tests look both before and
 * after that call.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/LogCapture.h"
#include "engine/core/World.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/testing/FakeVibrationDevice.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/LocalCloudAnalytics.h"
#include "engine/platform/LocalVibrationDevice.h"
#include "support/TempDirectory.h"

namespace hf {
namespace {

TEST(PlatformTest, DefaultPreferencesLiveInTheDataFolder) {
    test::TempDirectory folder;
    World world;
    Platform& platform = world.GetSystem<Platform>();
    platform.SetDataDirectory(folder.Path());
    platform.GetPreferences().SetString("k", "v");
    // Reads through a second store opened on the same folder while the platform's own is still
    // alive, so the value must be there without waiting for a shutdown.
    EXPECT_EQ(FilePreferences(folder.Path()).GetString("k"), "v");
}

TEST(PlatformTest, WithoutADataFolderPreferencesStayInMemoryWithAWarning) {
    test::LogCapture log;
    World world;
    Platform& platform = world.GetSystem<Platform>();
    platform.GetPreferences().SetString("k", "v");
    EXPECT_EQ(platform.GetPreferences().GetString("k"), "v");
    // GetPreferences was called twice by now, yet the warning comes once: the in-memory store is
    // made on first use and then kept.
    EXPECT_EQ(log.Count(LogLevel::Warning, "in memory"), 1);

    // Naming the folder afterwards reopens the default store there.
    test::TempDirectory folder;
    // The file holds a different value under the same key, so reading "on disk" proves that the
    // store was reopened and that the in-memory "v" was not carried over.
    test::TempDirectory::WriteText(folder.Path() / "prefs.json", "{\"k\":\"on disk\"}");
    platform.SetDataDirectory(folder.Path());
    EXPECT_EQ(platform.GetPreferences().GetString("k"), "on disk");
}

TEST(PlatformTest, InstalledServicesReplaceTheDefaults) {
    World world;
    Platform& platform = world.GetSystem<Platform>();
    auto preferences = std::make_unique<MemoryPreferences>();
    auto vibration = std::make_unique<FakeVibrationDevice>();
    // Taken before the moves below, which leave both unique_ptrs null. From then on the platform
    // owns the fakes, and these references are good only while it keeps them.
    MemoryPreferences& fakePreferences = *preferences;
    FakeVibrationDevice& fakeVibration = *vibration;
    platform.SetPreferences(std::move(preferences));
    platform.SetVibrationDevice(std::move(vibration));

    platform.GetPreferences().SetString("k", "v");
    platform.GetVibration().Pulse(40, 120);
    platform.GetVibration().Play(VibrationPattern::Warning);
    EXPECT_EQ(fakePreferences.Values().at("k"), "v");
    EXPECT_EQ(fakeVibration.Requests(), (std::vector<FakeVibrationDevice::Request>{
                                            FakeVibrationDevice::PulseRequest(40, 120),
                                            FakeVibrationDevice::PatternRequest(VibrationPattern::Warning)}));

    // An installed store survives a later data folder.
    platform.SetDataDirectory("/nonexistent/never/written");
    // Compares addresses, not contents, so a new store holding the same values would not pass.
    EXPECT_EQ(&platform.GetPreferences(), &fakePreferences);
}

// Runs headless with nobody else having started SDL; with no controller attached each
// request becomes a log line, its values clamped to what a device accepts.
TEST(LocalVibrationDeviceTest, WithoutAControllerRequestsAreLogged) {
    test::LogCapture log;
    LocalVibrationDevice device;
    device.Pulse(40, 120);
    // Both values lie outside the accepted range: -5 ms becomes 0 and a strength of 999 becomes
    // 255, while the 40 and 120 above pass unchanged.
    device.Pulse(-5, 999);
    device.Play(VibrationPattern::Failure);
    EXPECT_EQ(log.Count(LogLevel::Info, "pulse (40 ms at 120)"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "pulse (0 ms at 255)"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "failure pattern"), 1);
}

// The local services: work handed over from a worker runs at the start of the next frame
// on the main thread; the social SDK completes at the next frame; the cloud analytics
// check answers on a worker thread.
TEST(PlatformTest, WorkFromOtherThreadsAndTheLocalServicesAnswerOnTheirThreads) {
    World world;
    Platform& platform = world.GetSystem<Platform>();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread worker([&] { platform.RunOnMainThread([&] { ranOn = std::this_thread::get_id(); }); });
    // Joined before the check, so the work is surely queued by the time the frame runs and has had
    // its chance to run too early on the worker.
    worker.join();
    EXPECT_EQ(ranOn, std::thread::id()) << "nothing runs before the next frame";

    bool socialDone = false;
    platform.GetSocialSdk().Init([&] { socialDone = true; }, [](bool) {});
    EXPECT_FALSE(platform.GetSocialSdk().IsInitialized());
    world.Frame(0.02f);
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_TRUE(socialDone);
    EXPECT_TRUE(platform.GetSocialSdk().IsInitialized());

    LocalCloudAnalytics analytics;
    std::thread::id checkedOn;
    // Starts at a value other than the expected one, so a callback that never ran would be
    // noticed. The thread check alone would miss that, since an unset id also differs from the
    // main thread's.
    DependencyStatus status = DependencyStatus::UnavailableOther;
    analytics.CheckAndFixDependencies([&](DependencyStatus found) {
        checkedOn = std::this_thread::get_id();
        status = found;
    });
    // Waits for the callback to finish. Without it, the reads below would race with the worker's
    // writes to the two locals.
    analytics.JoinWorkers();
    EXPECT_NE(checkedOn, mainThread);
    EXPECT_EQ(status, DependencyStatus::Available);
}

TEST(PlatformTest, TargetFrameRateIsKeptAndANegativeOneRefused) {
    test::LogCapture log;
    World world;
    Platform& platform = world.GetSystem<Platform>();
    EXPECT_EQ(platform.TargetFrameRate(), 0) << "the front end's own rate until asked";
    platform.SetTargetFrameRate(60);
    platform.SetTargetFrameRate(-1);
    // The refused -1 leaves the earlier 60 in place instead of falling back to the default 0.
    EXPECT_EQ(platform.TargetFrameRate(), 60);
    EXPECT_EQ(log.Count(LogLevel::Error, "target frame rate -1"), 1);
}

} // namespace
} // namespace hf
