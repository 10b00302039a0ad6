/*
 * Checks contacts, triggers, collision layers and body handling by letting small scenes run for a
 * while and then reading positions and recorded events. Most scenes drop a Crate, whose collider
 * sits on a child of the object with the Rigidbody, so they also show which of the two objects an
 * event names. Time advances only through World::Frame or RunSeconds, and results are read after
 * those calls. Positions are compared with a tolerance or a wide margin, because a simulated body
 * does not come to rest at an exact value.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "support/PhysicsTestComponents.h"
#include "support/RagdollFixture.h"

namespace hf::test {
namespace {

// A dynamic body whose box collider sits on a child object.
struct Crate {
    // The members refer to objects owned by the World, so a Crate must not be used once its
    // objects have been swept.
    Object& body;
    Object& shape;
    Rigidbody& rigidbody;
    BoxCollider& collider;
};

// Object and shape get the same layer, so it makes no difference to a test which of the two the
// collision matrix is read for.
Crate MakeCrate(World& world, const Vec3& at, int layer = 0) {
    Object& body = world.CreateObject("Crate");
    body.SetLayer(layer);
    body.GetTransform().SetPosition(at);
    Object& shape = world.CreateObject("Shape", &body);
    shape.SetLayer(layer);
    auto& collider = shape.AddComponent<BoxCollider>();
    // Edges of 0.5 mean that a crate resting on ground at height 0 has its centre at 0.25, the
    // value later tests expect.
    collider.size = Vec3(0.5f);
    auto& rigidbody = body.AddComponent<Rigidbody>();
    return {body, shape, rigidbody, collider};
}

void SetLayersCollide(World& world, int a, int b, bool collide) {
    // Starts from the default settings, so the given pair of layers is the only one set here.
    PhysicsSettings settings;
    settings.SetCollides(a, b, collide);
    world.GetSystem<PhysicsWorld>().SetSettings(settings);
}

TEST(Contacts, BeginOnceAndReachColliderAndBodyObjects) {
    World world;
    Object& ground = MakeGround(world);
    auto& groundLog = ground.AddComponent<ContactRecorder>();
    Crate crate = MakeCrate(world, Vec3(0, 1, 0));
    auto& shapeLog = crate.shape.AddComponent<ContactRecorder>();
    auto& bodyLog = crate.body.AddComponent<ContactRecorder>();
    RunSeconds(world, 3);  // falls, lands, rests

    // One entry each after three seconds, most of them at rest: a lasting contact is reported when
    // it begins and not at every step.
    ASSERT_EQ(shapeLog.contacts.size(), 1u);
    ASSERT_EQ(bodyLog.contacts.size(), 1u);
    ASSERT_EQ(groundLog.contacts.size(), 1u);
    EXPECT_EQ(shapeLog.contacts[0].otherObject, &ground);
    EXPECT_EQ(groundLog.contacts[0].otherObject, &crate.body);  // the body's object, not the shape's
    EXPECT_EQ(groundLog.contacts[0].otherCollider, &crate.collider);
    EXPECT_GT(shapeLog.contacts[0].normal.y, 0.9f);   // pushes the crate up
    // The crate's underside drops from 0.75 to 0, which under earth gravity gives about 3.8 m/s,
    // well past the limit. The recorded velocity is thus the one before the impact was resolved.
    EXPECT_LT(shapeLog.contacts[0].relativeVelocity.y, -2.0f);  // it was falling onto the ground
    EXPECT_NEAR(shapeLog.contacts[0].point.y, 0.0f, 0.05f);
}

TEST(Contacts, HandlerThatDestroysItsObjectIsSafeAndAThrowIsLogged) {
    struct Destroyer : Component {
        int calls = 0;
        void OnContactBegin(const Contact&) override {
            ++calls;
            // Destroy takes effect at the end of the frame, so the component still exists when the
            // next line throws.
            GetWorld().Destroy(GetObject());
            throw std::runtime_error("handler failed");
        }
    };
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    World world;
    MakeGround(world);
    Crate crate = MakeCrate(world, Vec3(0, 1, 0));
    auto& destroyer = crate.body.AddComponent<Destroyer>();
    int calls = 0;
    // Runs until the crate is gone, for at most 100 frames or 2 s. The check comes before the body
    // reads destroyer, which no longer exists after the sweep.
    for (int i = 0; i < 100 && world.Find("Crate"); ++i) {
        calls = destroyer.calls;
        world.Frame(0.02f);
    }
    Log::SetSink({});
    EXPECT_EQ(world.Find("Crate"), nullptr);
    // Still 0 before the last frame, so the contact and the removal fell within the same frame.
    EXPECT_EQ(calls, 0);  // read before the frame that swept it
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("OnContactBegin"), std::string::npos);
}

TEST(Triggers, FireOnceForADynamicBodyEnteringStaticOrKinematic) {
    for (bool kinematicTrigger : {false, true}) {
        SCOPED_TRACE(kinematicTrigger ? "kinematic trigger" : "static trigger");
        World world;
        Object& zone = world.CreateObject("Zone");
        zone.GetTransform().SetPosition(Vec3(0, 2, 0));
        auto& box = zone.AddComponent<BoxCollider>();
        // The zone reaches from 1.75 to 2.25 in height, and the crate starts with its underside at
        // 3.75, so it enters from outside and leaves below.
        box.size = Vec3(2, 0.5f, 2);
        box.isTrigger = true;
        if (kinematicTrigger) zone.AddComponent<Rigidbody>().SetKinematic(true);
        auto& zoneLog = zone.AddComponent<ContactRecorder>();
        Crate crate = MakeCrate(world, Vec3(0, 4, 0));
        auto& crateLog = crate.body.AddComponent<ContactRecorder>();
        RunSeconds(world, 1.5f);  // falls through the zone
        ASSERT_EQ(zoneLog.triggers.size(), 1u);
        // Each side is given the other's collider. The crate's recorder sits on the body object
        // and still hears of a trigger touched by the child's shape.
        EXPECT_EQ(zoneLog.triggers[0], &crate.collider);
        ASSERT_EQ(crateLog.triggers.size(), 1u);
        EXPECT_EQ(crateLog.triggers[0], &box);
        EXPECT_TRUE(zoneLog.contacts.empty());
        EXPECT_LT(crate.body.GetTransform().Position().y, 1.0f);  // a trigger does not hold it up
    }
}

TEST(Triggers, NoneBetweenTwoStaticColliders) {
    World world;
    Object& ground = MakeGround(world);
    Object& zone = world.CreateObject("Zone");
    // The zone gets no Rigidbody, so nothing that could move takes part in the pair.
    auto& box = zone.AddComponent<BoxCollider>();
    box.isTrigger = true;
    auto& log = zone.AddComponent<ContactRecorder>();
    auto& groundLog = ground.AddComponent<ContactRecorder>();
    RunSeconds(world, 0.5f);
    EXPECT_TRUE(log.triggers.empty());
    EXPECT_TRUE(groundLog.triggers.empty());
}

TEST(Layers, MatrixDecidesWhetherABodyLands) {
    for (bool collide : {true, false}) {
        SCOPED_TRACE(collide);
        World world;
        SetLayersCollide(world, 3, 4, collide);
        MakeGround(world, 4);
        Crate crate = MakeCrate(world, Vec3(0, 1, 0), 3);
        RunSeconds(world, 1.5f);
        const float y = crate.body.GetTransform().Position().y;
        // 0.25 is half the crate's edge, so it rests on the surface; without the collision it
        // keeps falling far below.
        if (collide) EXPECT_NEAR(y, 0.25f, 0.05f);
        else EXPECT_LT(y, -2.0f);
    }
}

// A light body driven head-on at the flying sword's speed into a heavy free one, as a hand
// or the blade into an enemy's head: where the layers collide it pushes the head along and never
// sinks into it by more than 3 cm at any step; where they do not, it passes through.
TEST(Layers, TwoBodiesOnCollidingLayersMeetAndNeverSinkIntoEachOther) {
    for (bool collide : {true, false}) {
        SCOPED_TRACE(collide);
        World world;
        SetLayersCollide(world, 3, 4, collide);
        Object& head = world.CreateObject("Head");
        head.SetLayer(4);
        // The spheres touch at a centre distance of 0.11 + 0.045 = 0.155 m.
        head.AddComponent<SphereCollider>().radius = 0.11f;
        auto& headBody = head.AddComponent<Rigidbody>();
        headBody.SetMass(4);
        headBody.SetUseGravity(false);
        Object& hand = world.CreateObject("Hand");
        hand.SetLayer(3);
        hand.GetTransform().SetPosition(Vec3(-0.5f, 0, 0));
        hand.AddComponent<SphereCollider>().radius = 0.045f;
        auto& handBody = hand.AddComponent<Rigidbody>();
        handBody.SetMass(0.24f);
        handBody.SetUseGravity(false);
        // At 9 m/s the hand covers 0.18 m in a 0.02 s step, more than that touching distance, so a
        // contact noticed only after the move could already be deep.
        hand.AddComponent<VelocityWriter>().velocity = Vec3(9, 0, 0);
        float deepest = 0;
        for (int step = 0; step < 25; ++step) {
            world.Frame(0.02f);
            // Taken after every frame, because a deep overlap may last a single step and be gone
            // by the end.
            deepest = std::max(deepest, Physics::Penetration(world, handBody));
        }
        // Holds for both runs. Without collision the hand does pass through the head, so
        // Penetration must leave out pairs whose layers do not collide.
        EXPECT_LE(deepest, 0.03f);
        if (collide) {  // pushed along, the hand still behind it
            EXPECT_GT(head.GetTransform().Position().x, 1.0f);
            EXPECT_LT(hand.GetTransform().Position().x, head.GetTransform().Position().x - 0.1f);
        } else {
            // Unhindered, 25 steps of 0.18 m add up to 4.5 m from a start at -0.5, so 3 leaves a
            // margin.
            EXPECT_GT(hand.GetTransform().Position().x, 3.0f);
            EXPECT_NEAR(head.GetTransform().Position().x, 0.0f, 1e-4f);
        }
    }
}

TEST(Colliders, DisablingRemovesTheShapeAndABodyAddedLaterTakesIt) {
    World world;
    MakeGround(world);
    Object& box = world.CreateObject("Box");
    box.GetTransform().SetPosition(Vec3(0, 2, 0));
    auto& collider = box.AddComponent<BoxCollider>();
    collider.size = Vec3(0.5f);
    RunSeconds(world, 0.5f);
    // A collider without a Rigidbody belongs to no body and is held as static.
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    EXPECT_FLOAT_EQ(box.GetTransform().Position().y, 2.0f);  // static: stays

    // The collider was there first; the new body has to take it over from its static state.
    auto& body = box.AddComponent<Rigidbody>();
    RunSeconds(world, 1.5f);
    EXPECT_EQ(collider.AttachedRigidbody(), &body);
    EXPECT_NEAR(box.GetTransform().Position().y, 0.25f, 0.05f);  // fell and landed on its shape

    // This is the body's only shape, so the body itself goes on falling, now through the ground.
    collider.SetEnabled(false);
    RunSeconds(world, 1.0f);
    EXPECT_LT(box.GetTransform().Position().y, -1.0f);  // nothing left to land on
}

TEST(Bodies, CentreOfMassChangeKeepsThePoseAndTeleportByTransform) {
    World world;
    Object& box = world.CreateObject("Box");
    box.GetTransform().SetPosition(Vec3(1, 5, 0));
    box.AddComponent<BoxCollider>();
    auto& body = box.AddComponent<Rigidbody>();
    // With gravity off, any movement must come from the change under test.
    body.SetUseGravity(false);
    world.Frame(0.02f);
    body.SetCenterOfMass(Vec3(0, 0.4f, 0));
    world.Frame(0.02f);
    // Shifting the centre of mass must not move the object: the position stays at 5 while the
    // centre lies 0.4 higher, at 5.4.
    EXPECT_NEAR(glm::length(box.GetTransform().Position() - Vec3(1, 5, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(body.WorldCenterOfMass().y, 5.4f, 1e-4f);

    body.SetVelocity(Vec3(1, 0, 0));
    box.GetTransform().SetPosition(Vec3(-3, 5, 0));  // a script moves it: a teleport
    world.Frame(0.02f);
    // The body continues from the new place with its velocity kept: one step of 0.02 s at 1 m/s
    // takes it from -3 to -2.98.
    EXPECT_NEAR(box.GetTransform().Position().x, -3.0f + 0.02f, 1e-3f);
    EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace hf::test
