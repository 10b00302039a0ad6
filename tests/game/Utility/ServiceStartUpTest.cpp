/*
 * Checks how the social SDK and cloud analytics are brought up, with fakes that let each test
 * decide when and how a service answers. The social component acts as soon as it is added, while
 * the cloud one begins its check on the next frame and hears back from a worker thread. The fakes
 * therefore have to be installed before a component is created, which the fixture's constructor
 * does.
 */
#include "game/Utility/CloudAnalytics/CloudAnalyticsInitializer.h"
#include "game/Utility/GameTimeScale.h"
#include "game/Utility/SocialSdkInitialize.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/LogCapture.h"
#include "engine/core/World.h"
#include "engine/testing/FakeCloudAnalytics.h"
#include "engine/testing/FakeSocialSdk.h"
#include "engine/platform/Platform.h"

namespace hf::game::test {
namespace {

class ServiceStartUpTest : public ::testing::Test {
protected:
    ServiceStartUpTest() {
        auto sdk = std::make_unique<FakeSocialSdk>();
        // Both raw pointers are taken before the moves; the platform owns the fakes from then on,
        // and they live as long as world.
        social = sdk.get();
        auto analytics = std::make_unique<FakeCloudAnalytics>();
        cloud = analytics.get();
        Platform& platform = world.GetSystem<Platform>();
        platform.SetSocialSdk(std::move(sdk));
        platform.SetCloudAnalytics(std::move(analytics));
    }

    SocialSdkInitialize& StartSocial() { return world.CreateObject("Social").AddComponent<SocialSdkInitialize>(); }

    // Declared before world, so it is already capturing when the world is built and still there
    // when the world is torn down.
    hf::test::LogCapture log;
    World world;
    FakeSocialSdk* social = nullptr;
    FakeCloudAnalytics* cloud = nullptr;
};

TEST_F(ServiceStartUpTest, AnSdkAlreadyInitialisedIsOnlyToldTheAppIsActive) {
    social->initialized = true;
    StartSocial();
    EXPECT_EQ(social->activations, 1);
    EXPECT_EQ(social->initCalls, 0);
    // IsInitialize reports a completed initialisation requested by the component, so an SDK that
    // was up beforehand leaves it false.
    EXPECT_FALSE(SocialSdkInitialize::IsInitialize());
}

TEST_F(ServiceStartUpTest, TheCompletionActivatesTheAppOnlyWhenTheSdkCameUp) {
    StartSocial();
    ASSERT_EQ(social->initCalls, 1);
    EXPECT_EQ(social->activations, 0);
    // The failed answer must leave both the activation count and the flag alone, and log one
    // warning. The second component then makes a fresh attempt, which succeeds.
    social->CompleteInit(false);
    EXPECT_EQ(social->activations, 0);
    EXPECT_FALSE(SocialSdkInitialize::IsInitialize());
    EXPECT_EQ(log.Count(LogLevel::Warning, "social SDK: failed to initialise"), 1);

    StartSocial();
    social->CompleteInit(true);
    EXPECT_EQ(social->activations, 1);
    EXPECT_TRUE(SocialSdkInitialize::IsInitialize());
}

// While covered, no other writer resumes game time: slow motion ending or a level reset
// leave it at 0; uncovering sets 1 at once, ending slow motion early.
TEST_F(ServiceStartUpTest, WhileTheSdkCoversTheGameTimeStaysStopped) {
    StartSocial();
    social->CompleteInit(true);
    Time& time = world.GetTime();
    GameTimeScale::Set(time, 0.2f);  // slow motion
    social->HideGame();
    EXPECT_EQ(time.timeScale, 0);
    GameTimeScale::Set(time, 1);  // slow motion ends
    EXPECT_EQ(time.timeScale, 0);
    GameTimeScale::Set(time, 0.2f);  // another hit
    EXPECT_EQ(time.timeScale, 0);
    social->ShowGame();
    // The last request while covered was 0.2, so a scale of 1 shows that such requests are dropped
    // and not replayed afterwards.
    EXPECT_EQ(time.timeScale, 1);
    GameTimeScale::Set(time, 0.2f);
    EXPECT_FLOAT_EQ(time.timeScale, 0.2f);
    GameTimeScale::Set(time, 1);
}

// Whatever the dependency check found, collection goes on, on the main thread.
TEST_F(ServiceStartUpTest, CollectionGoesOnOnTheMainThreadWhateverTheCheckFound) {
    for (const DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        SCOPED_TRACE(DependencyStatusName(status));
        // Switched off on each pass; otherwise the second status would pass on the collection that
        // the first one turned on.
        cloud->SetAnalyticsCollectionEnabled(false);
        cloud->status = status;
        Object& object = world.CreateObject("Cloud");
        object.AddComponent<CloudAnalyticsInitializer>();
        world.Frame(0.02f);  // start: the check begins
        // Waits until the worker has answered, so the next two checks look at a finished check and
        // not at one still running.
        cloud->JoinWorkers();
        EXPECT_NE(cloud->CheckThread(), std::this_thread::get_id()) << "the SDK answers on a worker";
        EXPECT_FALSE(cloud->AnalyticsCollectionEnabled()) << "nothing happens off the main thread";
        // The answer is taken up during this frame, on the main thread, and only then is
        // collection enabled.
        world.Frame(0.02f);
        EXPECT_TRUE(cloud->AnalyticsCollectionEnabled());
        // Removes this pass's initializer so that it cannot act in the next one.
        world.Destroy(object);
    }
}

} // namespace
} // namespace hf::game::test
