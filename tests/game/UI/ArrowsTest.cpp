/*
 * Drives the arrows that point at targets off the screen, in a small world built by the fixture
 * instead of the shipped scene. Tests raise the static events of Arrows with target positions and
 * run a frame, in which the arrows place and turn themselves. The result is read back through the
 * camera as a screen pixel and compared with the expected one. Events are also raised repeatedly,
 * to check that the arrow pool and the subscriptions to enemies and the key neither grow nor go
 * stale.
 */
#include "game/UI/Arrows.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/Enemies/BaseEnemy.h"
#include "game/GameEvents.h"
#include "game/Props/FloatingKey.h"
#include "game/UI/DirectionalArrows.h"
#include "game/UI/DirectionalArrowsKey.h"
#include "support/LogCapture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hf::game::test {
namespace {

// A portrait phone screen of 1080 x 2340, the camera 10 in front of the level's plane
// and the arrows' canvas nearer than that plane, as in the boot scene: an arrow must
// land on its screen point all the same.
class ArrowsTest : public ::testing::Test {
protected:
    static constexpr float W = 1080, H = 2340;

    ArrowsTest() {
        world.GetSystem<Screen>().SetSize(W, H);
        world.GetSystem<Assets>();
        Object& cameraObject = world.CreateObject("Camera");
        // The level's plane is z = 0, so from here it lies at depth 10, the depth AtScreen passes
        // to the camera.
        cameraObject.GetTransform().SetPosition(Vec3(0, 0, -10));
        camera = &cameraObject.AddComponent<Camera>();
        Object& canvasObject = world.CreateObject("ArrowsCanvas");
        canvasObject.AddComponent<RectTransform>();
        canvas = &canvasObject.AddComponent<Canvas>();
        canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
        canvas->worldCamera = &cameraObject;
        canvas->planeDistance = 7;
        Object& holder = world.CreateObject("Arrows", &canvasObject);
        holder.AddComponent<RectTransform>().anchorMax = Vec2(1);
        holder.SetActive(false);
        // The component is added while its holder is inactive, and its arrows and canvas are
        // assigned only after the holder is switched on. Nothing that runs on activation can count
        // on them.
        arrows = &holder.AddComponent<Arrows>();
        holder.SetActive(true);
        enemyArrow = &MakeArrow<DirectionalArrows>("Arrow", holder);
        keyArrow = &MakeArrow<DirectionalArrowsKey>("KeyArrow", holder);
        finishArrow = &MakeArrow<DirectionalArrows>("FinishArrow", holder);
        arrows->arrow = enemyArrow;
        arrows->arrows = {enemyArrow};
        arrows->floatingKey = keyArrow;
        arrows->finishArrow = finishArrow;
        arrows->canvas = canvas;
    }

    // Builds one arrow of the given type. The object stays inactive until its rectangle, image and
    // camera are assigned, so that activation finds them in place.
    template <class T>
    T& MakeArrow(const char* name, Object& parent) {
        Object& object = world.CreateObject(name, &parent);
        object.SetActive(false);
        object.AddComponent<RectTransform>().sizeDelta = Vec2(80, 80);
        object.AddComponent<Image>();
        T& arrow = object.AddComponent<T>();
        arrow.arrowRectTransform = object.GetComponent<RectTransform>();
        arrow.image = object.GetComponent<Image>();
        arrow.camTransform = &camera->GetObject();
        arrow.mainCamera = camera;
        object.SetActive(true);
        return arrow;
    }

    // The world point shown at a screen pixel, on the level's plane.
    Vec3 AtScreen(float x, float y) const { return camera->ScreenToWorld(Vec3(x, y, 10)); }
    // Goes through the arrow's world position, so a test compares real pixels whatever the units
    // or the distance of the canvas.
    Vec2 ScreenOf(const DirectionalArrows& arrow) const { return Vec2(camera->WorldToScreen(arrow.GetTransform().Position())); }
    // Reads the image, not the object's active state. An arrow whose target is on the screen stays
    // active with its image off, while pool entries without an enemy are inactive as a whole.
    static bool Shown(const DirectionalArrows& arrow) { return arrow.GetComponent<Image>()->Enabled(); }

    // Members are destroyed in reverse order, so the log declared before the world outlives it.
    hf::test::LogCapture log;
    World world;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    Arrows* arrows = nullptr;
    DirectionalArrows* enemyArrow = nullptr;
    DirectionalArrowsKey* keyArrow = nullptr;
    DirectionalArrows* finishArrow = nullptr;
};

// Each case: a target's screen point (edges a hair past the line, for the round trip
// through the world), whose arrow, whether it counts as off the screen and where its
// arrow then sits on the band.
TEST_F(ArrowsTest, ArrowsSitOnTheBandInsideTheEdgesOfA1080By2340Screen) {
    struct Case {
        const char* name;
        Vec2 target;
        bool key;
        bool off;
        // Read only when the target counts as off the screen; the other cases leave it empty.
        Vec2 placed;
    };
    // The band runs from x 54 to 1026 and from y 292.5 to 2047.5, an eighth of the height from the
    // bottom and the top. A target outside is clamped on each axis alone: (2000, 1500) gives
    // (1026, 1500). The lower margin differs by arrow: a target at 30 px would be on the screen
    // for an enemy, whose limit is 21.6, but off it for the key, whose limit is 46.8.
    const Case cases[] = {
        {"in the middle", {540, 1170}, false, false, {}},
        {"100 px up: above 0.02 of the width", {540, 100}, false, false, {}},
        {"100 px up, the key: above 0.02 of the height", {540, 100}, true, false, {}},
        {"the key on its edge, 0.02 H = 46.8 px", {540, 46.79f}, true, true, {540, 292.5f}},
        {"an enemy on its edge, 0.02 W = 21.6 px", {300, 21.59f}, false, true, {300, 292.5f}},
        {"on the left edge, 0.05 W", {53.99f, 1000}, false, true, {54, 1000}},
        {"on the right edge, 0.95 W", {1026.01f, 1000}, false, true, {1026, 1000}},
        {"far right", {2000, 1500}, false, true, {1026, 1500}},
        {"below the screen", {700, -300}, false, true, {700, 292.5f}},
        {"over the top band", {540, 2200}, true, true, {540, 2047.5f}},
    };
    for (const Case& c : cases) {
        DirectionalArrows& arrow = c.key ? *keyArrow : *enemyArrow;
        // The arrows are reused from case to case, so each starts again from the canvas centre.
        // The depth check below then shows that placing it kept it in the canvas plane.
        arrow.GetTransform().SetLocalPosition(Vec3(0));
        arrow.SetTargetPosition(AtScreen(c.target.x, c.target.y));
        world.Frame(0.02f);
        EXPECT_EQ(Shown(arrow), c.off) << c.name;
        if (!c.off) continue;
        EXPECT_NEAR(ScreenOf(arrow).x, c.placed.x, 0.5f) << c.name;
        EXPECT_NEAR(ScreenOf(arrow).y, c.placed.y, 0.5f) << c.name;
        EXPECT_NEAR(arrow.GetTransform().LocalPosition().z, 0, 1e-4f) << c.name;
    }
    // Turned toward the target below: the picture points along its x axis.
    enemyArrow->SetTargetPosition(Vec3(0, -50, 0));
    world.Frame(0.02f);
    // Straight down is -90 degrees, which the Euler angles give as 270.
    EXPECT_NEAR(math::ToEuler(enemyArrow->GetTransform().LocalRotation()).z, 270, 0.5f);
}

// Follows the pool through one level in order; each step relies on the state left by the one
// before.
TEST_F(ArrowsTest, ThePoolFollowsTheEnemiesTheirDeathsAndTheFinish) {
    std::vector<Object*> bodies;
    std::vector<Ref<BaseEnemy>> enemies;
    for (int i = 0; i < 3; ++i) {
        Object& enemy = world.CreateObject("Enemy");
        // The enemies stand at x -500, -600 and -700, so each has a position of its own and a
        // mixed-up order would show.
        enemy.GetTransform().SetPosition(AtScreen(-500.0f - 100.0f * i, 1000));
        bodies.push_back(&enemy);
        enemies.emplace_back(&enemy.AddComponent<BaseEnemy>());
    }
    Arrows::SetArrowsPositions.Raise(enemies);
    ASSERT_EQ(arrows->arrows.size(), 3u) << "two clones join the authored arrow";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(arrows->arrows[i]->TargetPosition(), bodies[i]->GetTransform().Position()) << i;
        EXPECT_EQ(arrows->arrows[i]->GetObject().Parent(), &arrows->GetObject());
        EXPECT_EQ(arrows->arrows[i]->camTransform.Get(), &camera->GetObject()) << "a clone keeps its outside references";
    }
    EXPECT_FALSE(finishArrow->GetObject().ActiveSelf()) << "no finish arrow during play";
    Arrows::SetArrowsPositions.Raise(enemies);  // again: one kill subscription each
    EXPECT_EQ(enemies[1]->OnKill.HandlerCount(), 1u);

    // The middle enemy dies: its arrow goes at once; the next update moves the last one up.
    BaseEnemy& dead = *enemies[1];
    enemies.erase(enemies.begin() + 1);
    dead.OnKill.Raise(dead);
    EXPECT_FALSE(arrows->arrows[1]->GetObject().ActiveSelf());
    // The handler is removed while the event is being raised, so a second raise for this enemy
    // would no longer reach the arrows.
    EXPECT_EQ(dead.OnKill.HandlerCount(), 0u);
    Arrows::SetArrowsPositions.Raise(enemies);
    EXPECT_TRUE(arrows->arrows[1]->GetObject().ActiveSelf());
    EXPECT_EQ(arrows->arrows[1]->TargetPosition(), bodies[2]->GetTransform().Position());
    // The pool does not shrink: the third entry stays in the list, switched off.
    EXPECT_FALSE(arrows->arrows[2]->GetObject().ActiveSelf()) << "entries beyond the enemies are hidden";

    // The finish: shown at its point, and the enemy updates stop until play starts again.
    Arrows::SetFinishPosition.Raise(Vec3(4, 2, 0));
    EXPECT_TRUE(arrows->ShowsFinish());
    EXPECT_TRUE(finishArrow->GetObject().ActiveSelf());
    EXPECT_EQ(finishArrow->TargetPosition(), Vec3(4, 2, 0));
    // An empty list would normally hide all enemy arrows. The first one staying active shows that
    // the update was ignored while the finish is shown.
    Arrows::SetArrowsPositions.Raise({});
    EXPECT_TRUE(arrows->arrows[0]->GetObject().ActiveSelf());

    GameEvents::Win.Raise();
    EXPECT_FALSE(canvas->Enabled());
    // The start of play undoes both earlier steps: the canvas hidden by the win comes back and the
    // finish mode ends.
    GameEvents::StartGame.Raise();
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_FALSE(arrows->ShowsFinish());
}

// A refresh destroys the level's enemies alive: the arrows must forget them, or every
// level played grows the list the updates search.
TEST_F(ArrowsTest, EnemiesDestroyedWithTheirLevelLeaveTheSubscriptionList) {
    constexpr int Refreshes = 10000;
    for (int refresh = 0; refresh < Refreshes; ++refresh) {
        Object& level = world.CreateObject("Level");
        std::vector<Ref<BaseEnemy>> enemies;
        // The enemies are children of the level, so destroying the level takes them along without
        // any kill event.
        for (int i = 0; i < 3; ++i) enemies.emplace_back(&world.CreateObject("Enemy", &level).AddComponent<BaseEnemy>());
        Arrows::SetArrowsPositions.Raise(enemies);
        // If the enemies of the last level were kept, the count would already be 6 in the second
        // round.
        ASSERT_EQ(arrows->SubscribedEnemyCount(), 3u) << "after " << refresh << " refreshes";
        world.Destroy(level);
        world.Frame(0.02f);
    }
    // With no new enemies to add, the three from the last round must be gone as well.
    Arrows::SetArrowsPositions.Raise({});
    EXPECT_EQ(arrows->SubscribedEnemyCount(), 0u);
}

// Four enemies and the key off the right edge at one height: an arrow each, none on
// another, on the right band around that height, each still turned to its own target;
// once the others are gone the last one is back where its own placement puts it.
TEST_F(ArrowsTest, TargetsOffOneEdgeAtOneHeightEachHaveAnArrowOfTheirOwn) {
    // An arrow of 80 units is 80 * 1080 / 1125 = 76.8 pixels wide on this screen. Five side by
    // side have centres from about 1046 to 1354, well inside the band, so no end pushes them off
    // their common height.
    constexpr float Height = 1200, ArrowSide = 80 * (W / 1125);
    std::vector<Ref<BaseEnemy>> enemies;
    for (int i = 0; i < 4; ++i) {
        Object& enemy = world.CreateObject("Enemy");
        enemy.GetTransform().SetPosition(AtScreen(1500.0f + 200.0f * static_cast<float>(i), Height));
        enemies.emplace_back(&enemy.AddComponent<BaseEnemy>());
    }
    Object& keyObject = world.CreateObject("Key");
    // The key stays inactive because the test needs only its pick-up event.
    keyObject.SetActive(false);
    FloatingKey& key = keyObject.AddComponent<FloatingKey>();
    Arrows::SetArrowsPositions.Raise(enemies);
    Arrows::SetFloatingKeyPosition.Raise(AtScreen(1600, Height), key);
    world.Frame(0.02f);

    std::vector<DirectionalArrows*> shown;
    for (const Ref<DirectionalArrows>& entry : arrows->arrows) shown.push_back(entry.Get());
    shown.push_back(keyArrow);
    float heights = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const DirectionalArrows& arrow = *shown[i];
        ASSERT_TRUE(Shown(arrow)) << i;
        const Vec2 at = ScreenOf(arrow);
        EXPECT_NEAR(at.x, 0.95f * W, 0.5f) << i;
        heights += at.y;
        // The turn is measured from the camera to the target, not from the arrow, so sliding an
        // arrow along the band leaves its direction unchanged.
        const Vec3 toTarget = arrow.TargetPosition() - camera->GetTransform().Position();
        const float turn = math::ToEuler(arrow.GetTransform().LocalRotation()).z;
        // The remainder folds full turns away: 359.9 against 0 counts as -0.1 and passes.
        EXPECT_NEAR(std::remainder(turn - glm::degrees(std::atan2(toTarget.y, toTarget.x)), 360.0f), 0, 0.5f) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(std::abs(at.y - ScreenOf(*shown[j]).y), ArrowSide - 0.5f) << "arrows " << j << " and " << i << " overlap";
    }
    // Spreading moves arrows both up and down, so single heights differ but their mean must stay
    // at 1200.
    EXPECT_NEAR(heights / static_cast<float>(shown.size()), Height, 0.5f) << "spread around the targets' height";

    key.onPickUp.Raise(key);
    std::vector<Ref<BaseEnemy>> last = {enemies[3]};
    // The pick-up and the three kills take away every other arrow, and the shortened list then
    // gives the first pool entry to the last enemy. With no neighbour left, it must be back at
    // exactly its own height.
    for (int i = 0; i < 3; ++i) enemies[i]->OnKill.Raise(*enemies[i]);
    Arrows::SetArrowsPositions.Raise(last);
    world.Frame(0.02f);
    EXPECT_NEAR(ScreenOf(*arrows->arrows[0]).y, Height, 0.5f);
}

// The arrow reacts to the events at once; a frame is needed only before its image is checked.
TEST_F(ArrowsTest, TheKeyArrowPointsAtTheKeyUntilItsPickUpAndAgainAtTheNextStartOfPlay) {
    Object& keyObject = world.CreateObject("Key");
    keyObject.SetActive(false);
    FloatingKey& key = keyObject.AddComponent<FloatingKey>();
    const Vec3 where = AtScreen(-200, 1500);
    Arrows::SetFloatingKeyPosition.Raise(where, key);
    EXPECT_TRUE(keyArrow->Enabled());
    EXPECT_EQ(keyArrow->TargetPosition(), where);
    world.Frame(0.02f);
    EXPECT_TRUE(Shown(*keyArrow));

    key.onPickUp.Raise(key);
    EXPECT_FALSE(keyArrow->GetObject().ActiveSelf());
    // The pick-up switches off both the object and the component, so the next position event has
    // to bring back the arrow as a whole.
    EXPECT_FALSE(keyArrow->Enabled());
    EXPECT_EQ(key.onPickUp.HandlerCount(), 0u);

    Arrows::SetFloatingKeyPosition.Raise(where, key);
    Arrows::SetFloatingKeyPosition.Raise(where, key);
    EXPECT_TRUE(keyArrow->GetObject().ActiveSelf()) << "the next level's key has its arrow again";
    EXPECT_EQ(key.onPickUp.HandlerCount(), 1u) << "one pick-up subscription however often play starts";
}

}  // namespace
}  // namespace hf::game::test
