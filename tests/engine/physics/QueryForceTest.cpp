#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/Physics.h"
#include "support/PhysicsTestComponents.h"
#include "support/RagdollFixture.h"

namespace hf::test {
namespace {

// With more than one collider, the spheres sit 1 cm apart and overlap, so a radius query meets the
// same body several times.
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
    // At distance 4 this ball lies beyond the explosion radius of 3, so its velocity must stay
    // exactly zero.
    Rigidbody& outside = FloatingBall(world, Vec3(-4, 0, 0));
    Rigidbody& twoShapes = FloatingBall(world, Vec3(0, 1, 0), 2);
    // The first frame brings the bodies into the simulation; the one after the push turns the
    // force into velocity.
    world.Frame(0.02f);
    for (Rigidbody* body : {&near, &far, &outside, &twoShapes}) body->AddExplosionForce(200, Vec3(0), 3, 0);
    world.Frame(0.02f);
    EXPECT_GT(near.Velocity().x, 0.0f);
    EXPECT_LT(far.Velocity().z, 0.0f);
    // At distance 1 the force is 200 * 2/3 = 133, at distance 2 it is 200 * 1/3 = 67, so the near
    // ball ends twice as fast; 0.99 leaves room for rounding.
    EXPECT_GT(near.Velocity().x, 2 * -far.Velocity().z * 0.99f);  // (1 - 1/3) against (1 - 2/3)
    EXPECT_EQ(outside.Velocity(), Vec3(0));
    EXPECT_NEAR(twoShapes.Velocity().y, near.Velocity().x, 1e-3f);  // same mass, distance: pushed once
}

TEST(Overlap, NearestFirstFilteredByLayerAndCapacity) {
    World world;
    std::vector<Collider*> expected;
    // Sorted by distance, these give indices 1, 2, 3, 0, 4. Indices 2 and 3 tie at 1.0 and are
    // expected in the order they were created.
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
    // No frame has run yet: colliders without a Rigidbody must be found as soon as they are added.
    ASSERT_EQ(Physics::OverlapSphere(world, Vec3(0), 3, results, 8), 5);
    EXPECT_EQ(std::vector<Collider*>(results, results + 5), (std::vector<Collider*>{made[1], made[2], made[3], made[0], made[4]}));
    // The inverted mask takes every layer but 5, which drops made[2] and moves made[3] up to index
    // 1.
    ASSERT_EQ(Physics::OverlapSphere(world, Vec3(0), 3, results, 8, ~Physics::LayerMask({5})), 4);
    EXPECT_EQ(results[1], made[3]);
    // With room for two, the result is the number written, not the five that match, and the
    // nearest still comes first.
    ASSERT_EQ(Physics::OverlapSphere(world, Vec3(0), 3, results, 2), 2);
    EXPECT_EQ(results[0], made[1]);
    // The nearest sphere starts at 0.5 - 0.1 = 0.4, outside a query radius of 0.3.
    EXPECT_EQ(Physics::OverlapSphere(world, Vec3(0), 0.3f, results, 8), 0);
}

TEST(ContinuousCollision, FastBladeDoesNotTunnelThroughAThinWall) {
    // In 0.02 s the blade covers 0.2 m at the lowest speed and 1.6 m at the highest, while the
    // wall is 0.3 m thick. From 20 m/s on, one such step could carry it from one side to the other
    // without an overlap at either end.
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
        // The wall's centre is at x = 2, and a free blade would travel at least 5 m in this time.
        // A blade that bounced back passes too.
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
    // The anchor is in the weight's own space: 1 m above y = 4 is y = 5, exactly where the
    // kinematic body stands, so the hinge starts closed.
    hinge.anchor = Vec3(0, 1, 0);
    hinge.axis = Vec3(0, 0, 1);
    // The caller's changes come before the connection, so a break force or a drive is already set
    // when the joint learns its second body.
    setUp(hinge);
    hinge.SetConnectedBody(&fixed);
    return hinge;
}

TEST(Joints, BreakForceBreaksAndReportsOnce) {
    World world;
    HingeJoint& hinge = HangWeight(world, [](HingeJoint& h) { h.breakForce = 500; });  // holds 98 N of weight
    // The object and its body are fetched now because breaking removes the hinge component, after
    // which the hinge reference must not be used.
    Object& weight = hinge.GetObject();
    Rigidbody& body = *weight.GetComponent<Rigidbody>();
    RunSeconds(world, 1);
    EXPECT_NEAR(weight.GetTransform().Position().y, 4.0f, 0.02f);
    // Keeps each reported force, so that the test can tell one report from several as well as
    // check the value.
    struct BreakLog : Component {
        std::vector<float> forces;
        void OnBroke(float force) { forces.push_back(force); }
    };
    auto& log = weight.AddComponent<BreakLog>();
    hinge.broke.Subscribe(&log, &BreakLog::OnBroke);
    // An impulse of 200 on 10 kg means 20 m/s straight down, away from the hinge, which loads it
    // far beyond its limit of 500.
    body.AddImpulse(Vec3(0, -200, 0));
    RunSeconds(world, 1);
    ASSERT_EQ(log.forces.size(), 1u);
    // The report carries the break force that was set, not the load that exceeded it.
    EXPECT_FLOAT_EQ(log.forces[0], 500.0f);
    EXPECT_LT(weight.GetTransform().Position().y, 3.0f);
    EXPECT_EQ(weight.GetComponent<HingeJoint>(), nullptr);
}

// A joint remembers the Rigidbody it found on its object; one destroyed or replaced is
// not the joint's body any more.
TEST(Joints, HoldTheRigidbodyTheirObjectHasNow) {
    World world;
    HingeJoint& hinge = HangWeight(world, [](HingeJoint&) {});
    Object& weight = hinge.GetObject();
    Rigidbody* first = weight.GetComponent<Rigidbody>();
    ASSERT_EQ(hinge.Body(), first);
    world.Destroy(*first);
    EXPECT_EQ(hinge.Body(), nullptr);  // at once, not only once the frame ends
    world.Frame(0.02f);
    EXPECT_EQ(hinge.Body(), nullptr);
    Rigidbody& second = weight.AddComponent<Rigidbody>();
    EXPECT_EQ(hinge.Body(), &second);
}

// A puppet asks for its drives in the same frame its ragdoll is built, before the
// bodies exist in the physics world: the joints must still be built and hold.
TEST(Joints, DriveAskedBeforeTheJointIsBuiltStillBuildsIt) {
    World world;
    // The drive is set inside setUp, so it arrives before the connected body and before any frame.
    // Its target is the identity rotation, written with w first, so the weight should simply keep
    // hanging.
    HingeJoint& hinge = HangWeight(world, [](HingeJoint& h) { h.SetAngularDrive(Quat(1, 0, 0, 0), 10, 50); });
    RunSeconds(world, 1);
    EXPECT_TRUE(hinge.IsBuilt());
    EXPECT_NEAR(hinge.GetTransform().Position().y, 4.0f, 0.05f);
}

// Two floating boxes joined at the point between them; the connected one is then moved
// by `offset` without a step, so the opening is read straight from the poses.
struct OpeningCase {
    const char* name;
    // True makes a HingeJoint, for which xMotion is not used; false makes a ConfigurableJoint.
    bool hinge;
    Vec3 axis;
    JointMotion xMotion;
    Vec3 offset;
    // The expected distance between the two anchor points, less what the joint permits.
    float opening;
};

class JointOpeningTest : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(JointOpeningTest, CountsOnlyWhatTheLinearLimitsDoNotAllow) {
    const OpeningCase& c = GetParam();
    World world;
    auto box = [&](const char* name, float x) -> Rigidbody& {
        Object& object = world.CreateObject(name);
        object.GetTransform().SetPosition(Vec3(x, 2, 0));
        object.AddComponent<BoxCollider>().size = Vec3(0.2f);
        auto& body = object.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        return body;
    };
    Rigidbody& own = box("Own", 0);
    Rigidbody& connected = box("Connected", 1);
    Joint* joint = nullptr;
    if (c.hinge) {
        joint = &own.GetObject().AddComponent<HingeJoint>();
    } else {
        auto& configurable = own.GetObject().AddComponent<ConfigurableJoint>();
        // This governs movement along the joint's axis only; the other two directions keep their
        // default, which the expected openings treat as locked.
        configurable.xMotion = c.xMotion;
        configurable.linearLimit = 0.1f;
        joint = &configurable;
    }
    // From the box at x = 0 this is x = 0.5, halfway to the other box at x = 1.
    joint->anchor = Vec3(0.5f, 0, 0);
    joint->axis = c.axis;
    joint->SetConnectedBody(&connected);
    EXPECT_FLOAT_EQ(joint->Opening(), 0.0f);  // not built before the first step
    world.Frame(0.02f);
    EXPECT_NEAR(joint->Opening(), 0.0f, 1e-4f);
    // No frame may run after this, or the solver would start pulling the boxes together before the
    // opening is read.
    connected.Teleport(connected.Position() + c.offset, Quat(1, 0, 0, 0));
    EXPECT_NEAR(joint->Opening(), c.opening, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Joints, JointOpeningTest,
                         ::testing::Values(OpeningCase{"HingeLocked", true, {0, 0, 1}, JointMotion::Locked, {0.3f, 0.4f, 0}, 0.5f},
                                           OpeningCase{"Locked", false, {1, 0, 0}, JointMotion::Locked, {0, 0.3f, 0}, 0.3f},
                                           OpeningCase{"LimitedOutward", false, {1, 0, 0}, JointMotion::Limited, {0.3f, 0, 0}, 0.2f},
                                           OpeningCase{"LimitedInward", false, {1, 0, 0}, JointMotion::Limited, {-0.3f, 0, 0}, 0.2f},
                                           OpeningCase{"WithinLimit", false, {1, 0, 0}, JointMotion::Limited, {0.05f, 0, 0}, 0.0f},
                                           OpeningCase{"FreeAxis", false, {1, 0, 0}, JointMotion::Free, {0.3f, 0.4f, 0}, 0.4f},
                                           OpeningCase{"LimitAlongTurnedAxis", false, {0, 1, 0}, JointMotion::Limited, {0.3f, 0.5f, 0}, 0.5f}),
                         [](const ::testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

// A drive turns its body to the target and holds it there, whichever kind of joint holds
// it: a floating box turning about its own centre, asked for 30 degrees about z.
class JointDriveTest : public ::testing::TestWithParam<bool> {};

TEST_P(JointDriveTest, TurnsTheBodyToItsTargetAndHoldsIt) {
    World world;
    Object& anchor = world.CreateObject("Anchor");
    anchor.GetTransform().SetPosition(Vec3(0, 4, 0));
    auto& fixed = anchor.AddComponent<Rigidbody>();
    fixed.SetKinematic(true);
    Object& box = world.CreateObject("Box");
    // The box shares the anchor's position and the joint anchor is left alone, so the turn needs
    // no movement of the centre.
    box.GetTransform().SetPosition(Vec3(0, 4, 0));
    box.AddComponent<BoxCollider>().size = Vec3(0.6f, 0.2f, 0.2f);
    auto& body = box.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    // The cast gives both branches the common type Joint&; without it the conditional has two
    // unrelated component types.
    Joint& joint = GetParam() ? static_cast<Joint&>(box.AddComponent<HingeJoint>()) : box.AddComponent<ConfigurableJoint>();
    // The hinge has to turn about z to reach the target, while the configurable joint keeps its
    // axis along x and must reach the same target about a different direction.
    joint.axis = GetParam() ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    joint.SetConnectedBody(&fixed);
    const Quat target = glm::angleAxis(glm::radians(30.0f), Vec3(0, 0, 1));
    for (int step = 0; step < 50; ++step) {
        // The drive is asked for again before each frame, for 50 * 0.02 = 1 second in all.
        joint.SetAngularDrive(target, 10, 50);
        world.Frame(0.02f);
    }
    // The inverse of the target times the present rotation is the turn still missing; its angle is
    // the error.
    EXPECT_LT(glm::degrees(glm::angle(glm::inverse(target) * joint.RelativeRotation())), 1.0f);
    // The knock spins the box against the direction of the 30 degree turn, so the drive has to
    // stop it and bring it back.
    body.SetAngularVelocity(Vec3(0, 0, -5));
    for (int step = 0; step < 50; ++step) {
        joint.SetAngularDrive(target, 10, 50);
        world.Frame(0.02f);
    }
    EXPECT_LT(glm::degrees(glm::angle(glm::inverse(target) * joint.RelativeRotation())), 1.0f);  // back after a knock
}

INSTANTIATE_TEST_SUITE_P(Joints, JointDriveTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Hinge" : "Configurable"; });

// An object destroyed during a frame stays in the scene until the frame ends, but its
// body is no longer simulated: it does not fall on, or pull at, what goes on living.
TEST(Bodies, DestroyedThisFrameLeaveTheSimulationAtOnce) {
    // Records the height in LateUpdate, the one moment inside the frame when the destroyed ball
    // can still be looked at.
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
    // The ball is already falling at about 2 m/s, so a body still simulated would drop more than
    // 0.2 m in this frame, and seenY would differ from before.
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(watcher.seenY, before);
    // Once the frame has ended the object is gone and the reference tests as empty.
    EXPECT_FALSE(watcher.watched);
}

// A weight hung by a hinge from a body that turns kinematic mid-swing, as a sword does
// when its blade sticks into a wall: the hinge keeps holding.
TEST(Joints, HingeHoldsWhenItsConnectedBodyTurnsKinematic) {
    World world;
    Object& holder = world.CreateObject("Holder");
    holder.GetTransform().SetPosition(Vec3(0, 5, 0));
    holder.AddComponent<BoxCollider>().size = Vec3(0.1f, 1, 0.1f);
    auto& held = holder.AddComponent<Rigidbody>();
    // The centre of mass is put well above the hinge point, so the weight's pull turns the holder
    // as well as dragging it.
    held.SetCenterOfMass(Vec3(0, 1.4f, 0));
    Object& weight = world.CreateObject("Weight");
    weight.GetTransform().SetPosition(Vec3(0.5f, 4, 0));
    weight.AddComponent<SphereCollider>().radius = 0.2f;
    weight.AddComponent<Rigidbody>().SetMass(3);
    auto& hinge = weight.AddComponent<HingeJoint>();
    // From (0.5, 4) this leads to (0, 5), the holder's own position, so the joint starts closed.
    hinge.anchor = Vec3(-0.5f, 1, 0);
    hinge.axis = Vec3(0, 0, 1);
    hinge.SetConnectedBody(&held);
    held.SetVelocity(Vec3(9, 0, 0));
    RunSeconds(world, 0.2f);
    // The switch comes while both bodies are moving, when the joint has to go on with a partner
    // that no longer yields.
    held.SetKinematic(true);
    float widest = 0;
    for (int step = 0; step < 50; ++step) {
        world.Frame(0.02f);
        // The largest opening is kept rather than the last, so a hinge that parts briefly and
        // closes again still fails.
        widest = std::max(widest, hinge.Opening());
    }
    EXPECT_LT(widest, 0.02f);
}

}  // namespace
}  // namespace hf::test
