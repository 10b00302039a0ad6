#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/Physics.h"
#include "support/PhysicsTestComponents.h"
#include "support/RagdollFixture.h"

namespace hf::test {
namespace {

Rigidbody& FloatingBall(World& world, const Vec3& at, int colliders = 1) {
    Object& ball = world.CreateObject("Ball");
    ball.GetTransform().SetPosition(at);
    for (int i = 0; i < colliders; ++i) {
        auto& sphere = ball.AddComponent<SphereCollider>();
        sphere.radius = 0.2f;
        sphere.center = Vec3(0, 0.01f * i, 0);
    }
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    return body;
}

TEST(Explosion, PushesAwayWithFalloffOncePerBody) {
    World world;
    Rigidbody& near = FloatingBall(world, Vec3(1, 0, 0));
    Rigidbody& far = FloatingBall(world, Vec3(0, 0, -2));
    Rigidbody& outside = FloatingBall(world, Vec3(-4, 0, 0));
    Rigidbody& twoShapes = FloatingBall(world, Vec3(0, 1, 0), 2);
    world.Frame(0.02f);
    for (Rigidbody* body : {&near, &far, &outside, &twoShapes}) body->AddExplosionForce(200, Vec3(0), 3, 0);
    world.Frame(0.02f);
    EXPECT_GT(near.Velocity().x, 0.0f);
    EXPECT_LT(far.Velocity().z, 0.0f);
    EXPECT_GT(near.Velocity().x, 2 * -far.Velocity().z * 0.99f);  // (1 - 1/3) against (1 - 2/3)
    EXPECT_EQ(outside.Velocity(), Vec3(0));
    EXPECT_NEAR(twoShapes.Velocity().y, near.Velocity().x, 1e-3f);  // same mass, distance: pushed once
}

TEST(Overlap, NearestFirstFilteredByLayerAndCapacity) {
    World world;
    std::vector<Collider*> expected;
    const float distances[] = {2.0f, 0.5f, 1.0f, 1.0f, 2.5f};
    const int layers[] = {0, 0, 5, 0, 0};
    std::vector<Collider*> made;
    for (int i = 0; i < 5; ++i) {
        Object& object = world.CreateObject("Static");
        object.SetLayer(layers[i]);
        object.GetTransform().SetPosition(Vec3(distances[i], 0, 0));
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.radius = 0.1f;
        made.push_back(&sphere);
    }
    Collider* results[8] = {};
    ASSERT_EQ(Physics::OverlapSphere(world, Vec3(0), 3, results, 8), 5);
    EXPECT_EQ(std::vector<Collider*>(results, results + 5), (std::vector<Collider*>{made[1], made[2], made[3], made[0], made[4]}));
    ASSERT_EQ(Physics::OverlapSphere(world, Vec3(0), 3, results, 8, ~Physics::LayerMask({5})), 4);
    EXPECT_EQ(results[1], made[3]);
    ASSERT_EQ(Physics::OverlapSphere(world, Vec3(0), 3, results, 2), 2);
    EXPECT_EQ(results[0], made[1]);
    EXPECT_EQ(Physics::OverlapSphere(world, Vec3(0), 0.3f, results, 8), 0);
}

TEST(ContinuousCollision, FastBladeDoesNotTunnelThroughAThinWall) {
    for (float speed : {10.0f, 20.0f, 40.0f, 80.0f}) {
        SCOPED_TRACE(speed);
        World world;
        Object& wall = world.CreateObject("Wall");
        wall.GetTransform().SetPosition(Vec3(2, 0, 0));
        wall.AddComponent<BoxCollider>().size = Vec3(0.3f, 3, 3);
        Object& blade = world.CreateObject("Blade");
        blade.AddComponent<BoxCollider>().size = Vec3(0.05f, 0.6f, 0.1f);
        auto& body = blade.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        world.Frame(0.02f);
        body.SetVelocity(Vec3(speed, 0, 0));
        RunSeconds(world, 0.5f);
        EXPECT_LT(blade.GetTransform().Position().x, 2.0f);
    }
}

// A 10 kg ball at y = 4 on a hinge 1 m above it, to a kinematic anchor; the hinge is
// connected last, so the caller can set it up first.
HingeJoint& HangWeight(World& world, const std::function<void(HingeJoint&)>& setUp) {
    Object& anchor = world.CreateObject("Anchor");
    anchor.GetTransform().SetPosition(Vec3(0, 5, 0));
    auto& fixed = anchor.AddComponent<Rigidbody>();
    fixed.SetKinematic(true);
    Object& weight = world.CreateObject("Weight");
    weight.GetTransform().SetPosition(Vec3(0, 4, 0));
    weight.AddComponent<SphereCollider>().radius = 0.2f;
    weight.AddComponent<Rigidbody>().SetMass(10);
    auto& hinge = weight.AddComponent<HingeJoint>();
    hinge.anchor = Vec3(0, 1, 0);
    hinge.axis = Vec3(0, 0, 1);
    setUp(hinge);
    hinge.SetConnectedBody(&fixed);
    return hinge;
}

TEST(Joints, BreakForceBreaksAndReportsOnce) {
    World world;
    HingeJoint& hinge = HangWeight(world, [](HingeJoint& h) { h.breakForce = 500; });  // holds 98 N of weight
    Object& weight = hinge.GetObject();
    Rigidbody& body = *weight.GetComponent<Rigidbody>();
    RunSeconds(world, 1);
    EXPECT_NEAR(weight.GetTransform().Position().y, 4.0f, 0.02f);
    struct BreakLog : Component {
        std::vector<float> forces;
        void OnBroke(float force) { forces.push_back(force); }
    };
    auto& log = weight.AddComponent<BreakLog>();
    hinge.broke.Subscribe(&log, &BreakLog::OnBroke);
    body.AddImpulse(Vec3(0, -200, 0));
    RunSeconds(world, 1);
    ASSERT_EQ(log.forces.size(), 1u);
    EXPECT_FLOAT_EQ(log.forces[0], 500.0f);
    EXPECT_LT(weight.GetTransform().Position().y, 3.0f);
    EXPECT_EQ(weight.GetComponent<HingeJoint>(), nullptr);
}

// A puppet asks for its drives in the same frame its ragdoll is built, before the
// bodies exist in the physics world: the joints must still be built and hold.
TEST(Joints, DriveAskedBeforeTheJointIsBuiltStillBuildsIt) {
    World world;
    HingeJoint& hinge = HangWeight(world, [](HingeJoint& h) { h.SetAngularDrive(Quat(1, 0, 0, 0), 10, 50); });
    RunSeconds(world, 1);
    EXPECT_TRUE(hinge.IsBuilt());
    EXPECT_NEAR(hinge.GetTransform().Position().y, 4.0f, 0.05f);
}

// An object destroyed during a frame stays in the scene until the frame ends, but its
// body is no longer simulated: it does not fall on, or pull at, what goes on living.
TEST(Bodies, DestroyedThisFrameLeaveTheSimulationAtOnce) {
    struct Watcher : Component {
        Ref<Object> watched;
        float seenY = 0;
        void LateUpdate() override {
            if (watched) seenY = watched->GetTransform().Position().y;
        }
    };
    World world;
    Object& ball = world.CreateObject("Ball");
    ball.GetTransform().SetPosition(Vec3(0, 10, 0));
    ball.AddComponent<SphereCollider>().radius = 0.2f;
    ball.AddComponent<Rigidbody>();
    auto& watcher = world.CreateObject("Watcher").AddComponent<Watcher>();
    watcher.watched = &ball;
    RunSeconds(world, 0.2f);
    const float before = ball.GetTransform().Position().y;
    EXPECT_LT(before, 10.0f);  // it was falling
    world.Destroy(ball);
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(watcher.seenY, before);
    EXPECT_FALSE(watcher.watched);
}

}  // namespace
}  // namespace hf::test
