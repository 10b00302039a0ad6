/*
 * Checks when routines and delayed calls resume, frame by frame. Waiter records the frame number
 * at points in its coroutines, and each test drives World::Frame by hand and compares the marks. A
 * routine runs up to its first co_await inside StartRoutine, so its first mark appears before the
 * next frame runs.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace hf::test {
namespace {

struct Waiter : Component {
    std::vector<int> marks;
    Routine WaitGame(float seconds) {
        // A fixed 0 marks the start; the mark after the wait is a frame number, so the two can be
        // told apart.
        marks.push_back(0);
        co_await WaitSeconds(seconds);
        marks.push_back(GetTime().frameCount);
    }
    Routine WaitReal(float seconds) {
        marks.push_back(0);
        co_await WaitRealSeconds(seconds);
        marks.push_back(GetTime().frameCount);
    }
    Routine EveryFrame() {
        while (true) {
            marks.push_back(GetTime().frameCount);
            co_await NextFrame();
        }
    }
};

// Frame at which a 1 s wait ends, at 10 frames a second under the given time scale.
int FrameWhenDone(bool realTime, float timeScale) {
    World world;
    world.GetTime().timeScale = timeScale;
    Waiter& waiter = world.CreateObject("w").AddComponent<Waiter>();
    waiter.StartRoutine(realTime ? waiter.WaitReal(1) : waiter.WaitGame(1));
    EXPECT_EQ(waiter.marks, std::vector<int>{0});  // ran up to its first wait at once
    // The limit of 100 frames keeps a wait that never ends from hanging the test; the result is
    // then -1.
    for (int i = 0; i < 100 && waiter.marks.size() < 2; ++i) world.Frame(0.1f);
    return waiter.marks.size() == 2 ? waiter.marks[1] : -1;
}

TEST(Routine, GameWaitsStretchUnderTimeScaleAndRealWaitsDoNot) {
    EXPECT_EQ(FrameWhenDone(false, 1.0f), 10);
    // Each 0.1 s frame adds 0.1 * 0.2 = 0.02 s of game time, so 1 s takes 50 frames; the real wait
    // below ignores the scale and takes 10.
    EXPECT_EQ(FrameWhenDone(false, 0.2f), 50);
    EXPECT_EQ(FrameWhenDone(true, 0.2f), 10);
}

TEST(Routine, DeactivationAndStopEndRoutines) {
    World world;
    Waiter& waiter = world.CreateObject("w").AddComponent<Waiter>();
    waiter.StartRoutine(waiter.EveryFrame());
    world.Frame(0.016f);
    world.Frame(0.016f);
    waiter.GetObject().SetActive(false);
    world.Frame(0.016f);
    waiter.GetObject().SetActive(true);
    world.Frame(0.016f);
    // 0 comes from the start, 1 and 2 from the two active frames. Activating again does not revive
    // the routine, so frame 4 adds no mark.
    EXPECT_EQ(waiter.marks, (std::vector<int>{0, 1, 2}));

    RoutineHandle handle = waiter.StartRoutine(waiter.EveryFrame());
    waiter.StopRoutine(handle);
    world.Frame(0.016f);
    EXPECT_EQ(waiter.marks.back(), 4);  // the start mark only
    // Handles count up from 1 for each start on this component, and stopping the second routine
    // does not free its number.
    EXPECT_EQ(waiter.StartRoutine(waiter.EveryFrame()), RoutineHandle{3});
}

// Starts a routine per kind of wait and a delayed call from its Update in the first frame,
// before that frame's routines and delayed calls run.
struct StartsDuringTheFrame : Waiter {
    void Update() override {
        // Starts everything once, in frame 1; without this check each later frame would add more
        // routines.
        if (GetTime().frameCount != 1) return;
        StartRoutine(EveryFrame());
        StartRoutine(WaitGame(0));
        StartRoutine(WaitReal(0));
        Invoke("mark", 0, [this] { marks.push_back(100 + GetTime().frameCount); });
    }
};

TEST(Routine, RoutinesAndDelayedCallsStartedDuringAFrameResumeOnlyInTheNextFrame) {
    World world;
    auto& waiter = world.CreateObject("w").AddComponent<StartsDuringTheFrame>();
    world.Frame(0.016f);
    // The 1 is EveryFrame's frame number and the zeros are the start marks of the two waits; even
    // a wait of 0 seconds does not end in the same frame.
    EXPECT_EQ(waiter.marks, (std::vector<int>{1, 0, 0})) << "each ran up to its first wait, none went on";
    world.Frame(0.016f);
    // Frame 2 resumes the three routines in start order and then runs the delayed call, which
    // marks 100 + 2.
    EXPECT_EQ(waiter.marks, (std::vector<int>{1, 0, 0, 2, 2, 2, 102}));
}

TEST(Routine, DelayedCallRunsInGameTimeAndCanBeCancelled) {
    World world;
    Waiter& waiter = world.CreateObject("w").AddComponent<Waiter>();
    int calls = 0;
    waiter.Invoke("Retry", 0.5f, [&] { ++calls; });
    waiter.Invoke("Other", 0.5f, [&] { calls += 100; });
    waiter.CancelInvoke("Other");
    EXPECT_TRUE(waiter.IsInvoking("Retry"));
    // Four frames reach 0.4 s, short of the 0.5 s delay; the fifth reaches it. Had the cancelled
    // call run too, the count would be 101.
    for (int i = 0; i < 4; ++i) world.Frame(0.1f);
    EXPECT_EQ(calls, 0);
    world.Frame(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(waiter.IsInvoking("Retry"));
}

} // namespace
} // namespace hf::test
