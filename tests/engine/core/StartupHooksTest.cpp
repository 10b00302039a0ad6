/*
 * Checks the register of startup hooks, which all worlds share, against the per-world system that
 * runs them. Hooks are plain functions, so Record leaves its trace in the global calls vector,
 * which each test must clear first. AddedHook keeps a hook registered only for its own scope.
 */
#include "engine/core/StartupHooks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/World.h"
#include "support/LogCapture.h"

namespace hf {
namespace {

std::vector<const World*> calls;
void Record(World& world) { calls.push_back(&world); }
void Fail(World&) { throw std::runtime_error("panel missing"); }

// Adds a hook for one test and takes it out again, so no later world runs it.
struct AddedHook {
    explicit AddedHook(StartupHooks::Hook hook) : hook(hook) { StartupHooks::Add(hook); }
    ~AddedHook() { StartupHooks::Remove(hook); }
    StartupHooks::Hook hook;
};

TEST(StartupHooks, EachHookRunsOncePerWorldAfterItsFirstSceneAndAFailingOneIsLogged) {
    test::LogCapture log;
    calls.clear();
    AddedHook failing(&Fail);
    AddedHook recording(&Record);
    // Record is now added twice, yet each world is expected once in calls, so a repeated Add must
    // count as one.
    StartupHooks::Add(&Record);
    World first;
    World second;
    EXPECT_TRUE(calls.empty()) << "nothing runs before a scene has loaded";

    first.GetSystem<StartupHooks>().SceneLoaded();
    first.GetSystem<StartupHooks>().SceneLoaded();
    second.GetSystem<StartupHooks>().SceneLoaded();
    EXPECT_EQ(calls, (std::vector<const World*>{&first, &second}));
    // One failure for each of the two worlds; the repeated SceneLoaded on first adds none.
    EXPECT_EQ(log.Count(LogLevel::Error, "panel missing"), 2) << "a failing hook stops neither the others nor the start";
}

TEST(StartupHooks, ARemovedHookRunsForNoLaterWorld) {
    calls.clear();
    {
        AddedHook recording(&Record);
    }
    World world;
    world.GetSystem<StartupHooks>().SceneLoaded();
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace hf
