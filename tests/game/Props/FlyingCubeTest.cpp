// The flying cube's colours: untouched until the first sticking, then blended in game
// time through the list in turn, jumping when a frame's blend reaches 1.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/MeshRenderer.h"
#include "game/Props/FlyingCube.h"

namespace hf::game::test {
namespace {

class FlyingCubeTest : public ::testing::Test {
protected:
    FlyingCubeTest() {
        Object& object = world.CreateObject("Cube");
        renderer = &object.AddComponent<MeshRenderer>();
        cube = &object.AddComponent<FlyingCube>();
        cube->meshRenderer = renderer;
        cube->colors = {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}};
        cube->lerpTime = 1;
        renderer->OwnMaterial().color = Color{0, 0, 0, 1};
        world.Frame(0.1f);
    }
    const Color& Drawn() const { return renderer->DrawnMaterial().color; }

    World world;
    MeshRenderer* renderer = nullptr;
    FlyingCube* cube = nullptr;
};

TEST_F(FlyingCubeTest, ACubeNeverStuckIntoKeepsItsColour) {
    for (int i = 0; i < 10; ++i) world.Frame(0.1f);
    EXPECT_EQ(Drawn(), (Color{0, 0, 0, 1}));
}

TEST_F(FlyingCubeTest, EachFrameBlendsByLerpTimeTimesGameDeltaAndSlowMotionSlowsIt) {
    cube->Enable();
    world.Frame(0.1f);
    EXPECT_NEAR(Drawn().r, 0.1f, 1e-5f);
    world.GetTime().timeScale = 0.2f;
    world.Frame(0.1f);
    EXPECT_NEAR(Drawn().r, 0.1f + 0.9f * 0.02f, 1e-5f);
    world.GetTime().timeScale = 0;
    world.Frame(0.1f);
    EXPECT_NEAR(Drawn().r, 0.1f + 0.9f * 0.02f, 1e-5f);
    EXPECT_EQ(cube->ColorIndex(), 0);
}

TEST_F(FlyingCubeTest, AFullBlendJumpsToTheTargetAndMovesOnThenTheCycleWraps) {
    cube->lerpTime = 20;  // 20 x 0.1 s: a blend of 1 in one frame
    cube->Enable();
    world.Frame(0.1f);
    EXPECT_EQ(Drawn(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(cube->ColorIndex(), 1);
    world.Frame(0.1f);
    EXPECT_EQ(Drawn(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(cube->ColorIndex(), 0);
    cube->Enable();  // a second sticking changes nothing
    EXPECT_EQ(cube->ColorIndex(), 0);
}

} // namespace
} // namespace hf::game::test
