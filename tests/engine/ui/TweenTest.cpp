/*
 * Drives a tween that slides a panel's anchored x position, using a scene stepped in 0.1 s frames.
 * Each test starts a move, advances a chosen number of frames, then compares the position with the
 * fraction of the duration that has passed. Completion callbacks append a word to a shared list,
 * so the tests can see which moves finished and how often.
 */
#include <gtest/gtest.h>

#include "support/UiScene.h"
#include "engine/ui/Tween.h"

namespace hf::test {
namespace {

struct TweenScene : UiScene {
    Canvas& canvas = AddCanvas("canvas");
    // Members initialise in declaration order, so the canvas must stay above the panel built on
    // it.
    RectTransform& panel = AddRect("panel", canvas.GetObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Tween& tween = world.GetSystem<Tween>();
    std::vector<std::string> done;

    void Frames(int count, float step = 0.1f) {
        for (int i = 0; i < count; ++i) world.Frame(step);
    }
};

TEST(TweenAnchorX, LandsExactlyOnTheTargetAfterItsDurationAndCallsBackOnce) {
    for (const Ease ease : {Ease::Linear, Ease::OutQuad}) {
        TweenScene scene;
        scene.panel.anchoredPosition = {0, 7};
        scene.tween.MoveAnchorX(scene.panel, 1125, 0.5f, [&] { scene.done.push_back("closed"); }, ease);
        scene.Frames(2);
        const float midway = scene.panel.anchoredPosition.x;
        EXPECT_GT(midway, 0);
        EXPECT_LT(midway, 1125);
        if (ease == Ease::Linear) {
            // Two frames are 0.2 s of 0.5 s, so a linear move stands at 0.4 * 1125 = 450.
            EXPECT_NEAR(midway, 450, 0.5f);
        }
        scene.Frames(2);
        EXPECT_TRUE(scene.done.empty());
        scene.Frames(1);
        // The comparison is exact: summing 0.1 s steps must not leave the panel slightly off
        // target, and y keeps its 7.
        EXPECT_EQ(scene.panel.anchoredPosition, Vec2(1125, 7));
        EXPECT_EQ(scene.done, std::vector<std::string>{"closed"});
        scene.Frames(3);
        EXPECT_EQ(scene.done.size(), 1u);
        EXPECT_FALSE(scene.tween.IsTweening(scene.panel));
    }
}

TEST(TweenAnchorX, RunsInGameTime) {
    TweenScene scene;
    scene.world.GetTime().timeScale = 0.5f;
    scene.tween.MoveAnchorX(scene.panel, 100, 0.5f, {}, Ease::Linear);
    scene.Frames(5);  // 0.25 s of game time
    EXPECT_NEAR(scene.panel.anchoredPosition.x, 50, 0.01f);
}

TEST(TweenAnchorX, ANewTweenReplacesTheRunningOneFromWhereThePanelIs) {
    TweenScene scene;
    scene.tween.MoveAnchorX(scene.panel, 1000, 1.0f, [&] { scene.done.push_back("first"); }, Ease::Linear);
    scene.Frames(5);
    EXPECT_NEAR(scene.panel.anchoredPosition.x, 500, 0.5f);
    // The new move starts from 500, so one frame of its five gives 500 - 100 = 400.
    scene.tween.MoveAnchorX(scene.panel, 0, 0.5f, [&] { scene.done.push_back("second"); }, Ease::Linear);
    scene.Frames(1);
    EXPECT_NEAR(scene.panel.anchoredPosition.x, 400, 0.5f);
    // The first move would have ended within these frames too, so its missing entry shows that
    // replacing a tween drops its callback.
    scene.Frames(10);
    EXPECT_EQ(scene.panel.anchoredPosition.x, 0);
    EXPECT_EQ(scene.done, std::vector<std::string>{"second"});
}

TEST(TweenAnchorX, CompletionMayStartTheNextTweenAndADestroyedPanelEndsSilently) {
    TweenScene scene;
    // The callback starts a tween on the same panel while the old one is finishing, so finishing
    // must not discard the new entry.
    scene.tween.MoveAnchorX(scene.panel, 10, 0.2f, [&] { scene.tween.MoveAnchorX(scene.panel, 20, 0.2f); });
    scene.Frames(2);
    EXPECT_EQ(scene.panel.anchoredPosition.x, 10);
    EXPECT_TRUE(scene.tween.IsTweening(scene.panel));
    scene.Frames(2);
    EXPECT_EQ(scene.panel.anchoredPosition.x, 20);

    scene.tween.MoveAnchorX(scene.panel, 500, 0.2f, [&] { scene.done.push_back("never"); });
    scene.world.Destroy(scene.panel.GetObject());
    scene.Frames(5);
    EXPECT_TRUE(scene.done.empty());
}

} // namespace
} // namespace hf::test
