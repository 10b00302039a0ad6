#include <functional>

#include <gtest/gtest.h>

#include "support/RagdollFixture.h"

namespace hf::test {
namespace {

// A pinned, driven ragdoll standing on the ground, as the level's enemies stand.
struct RestingRagdoll {
    World world;
    Ragdoll ragdoll{world, Vec3(0, 0.01f, 0)};
    RestingRagdoll() {
        MakeGround(world);
        ragdoll.puppet->pinWeight = 0.05f;
    }

    int Sleeping() const {
        int sleeping = 0;
        for (const auto& [name, body] : ragdoll.bodies) sleeping += body->IsSleeping();
        return sleeping;
    }
    bool AllAsleep() const { return Sleeping() == static_cast<int>(ragdoll.bodies.size()); }
    bool AllAwake() const { return Sleeping() == 0; }
};

TEST(RagdollSleep, AStandingRagdollFallsAsleepAndItsDrivesAndPinsLeaveItSo) {
    RestingRagdoll scene;
    RunSeconds(scene.world, 3);
    ASSERT_TRUE(scene.AllAsleep()) << scene.Sleeping() << " of 11 asleep";
    const Vec3 head = scene.ragdoll.Body("Head").GetTransform().Position();
    // A target swaying by a degree is not worth waking for.
    Object& spine = *scene.ragdoll.targets.at("Spine");
    spine.GetTransform().SetRotation(math::FromEuler(Vec3(0, 0, 1)));
    RunSeconds(scene.world, 2);
    EXPECT_TRUE(scene.AllAsleep());
    EXPECT_EQ(scene.ragdoll.Body("Head").GetTransform().Position(), head);
}

// Whatever happens to a sleeping ragdoll wakes it, and it answers: a ball stops on its
// head, a cut limb falls, a blast shoves it, a limb follows its turned target.
TEST(RagdollSleep, ATouchACutABlastOrATurnOfItsTargetWakesIt) {
    struct Case {
        const char* name;
        std::function<void(RestingRagdoll&)> disturb;
        std::function<bool(RestingRagdoll&, const Vec3& moved)> answered;  // `moved`: how far each limb below moved
        const char* limb;
    };
    const auto movedOn = [](RestingRagdoll&, const Vec3& moved) { return glm::length(moved) > 0.01f; };
    const Case cases[] = {
        {"a ball dropped on its head",
         [](RestingRagdoll& scene) {
             Object& ball = scene.world.CreateObject("Ball");
             ball.GetTransform().SetPosition(Vec3(0, 2.8f, 0));
             ball.AddComponent<SphereCollider>().radius = 0.15f;
             ball.AddComponent<Rigidbody>().SetMass(40);
         },
         [](RestingRagdoll& scene, const Vec3&) {
             return scene.world.Find("Ball")->GetTransform().Position().y > scene.ragdoll.HeadHeight() + 0.2f;
         },
         "Head"},
        {"a cut at the left shoulder", [](RestingRagdoll& scene) { scene.world.Destroy(scene.ragdoll.JointOf("UpperArmL")); }, movedOn,
         "LowerArmL"},
        {"a blast beside it", [](RestingRagdoll& scene) { scene.ragdoll.Body("Spine").AddExplosionForce(3000, Vec3(1, 1.2f, 0), 3); },
         movedOn, "Spine"},
        {"its arm's target turned by 40 degrees",
         [](RestingRagdoll& scene) { scene.ragdoll.targets.at("UpperArmR")->GetTransform().SetRotation(math::FromEuler(Vec3(0, 0, 40))); },
         movedOn, "LowerArmR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestingRagdoll scene;
        RunSeconds(scene.world, 3);
        ASSERT_TRUE(scene.AllAsleep());
        const Vec3 before = scene.ragdoll.Body(c.limb).GetTransform().Position();
        c.disturb(scene);
        RunSeconds(scene.world, 0.6f);
        EXPECT_LT(scene.Sleeping(), 11);
        EXPECT_TRUE(c.answered(scene, scene.ragdoll.Body(c.limb).GetTransform().Position() - before));
    }
}

// A level's ragdoll built to start asleep costs nothing from its first step: building
// its joints, switching its drives on and placing it leave it asleep, where it stands;
// the first touch wakes it as any sleeping body.
TEST(RagdollSleep, ARagdollBuiltToStartAsleepSleepsFromItsFirstStepUntilTouched) {
    World world;
    MakeGround(world);
    Object& level = world.CreateObject("Level");
    level.SetActive(false);
    Ragdoll ragdoll(world, Vec3(0, 0.01f, 0));
    ragdoll.root.SetParent(&level, true);
    for (const auto& [name, body] : ragdoll.bodies) body->SetStartAsleep(true);
    level.SetActive(true);
    level.GetTransform().SetPosition(Vec3(0.5f, 0, 0));
    const Vec3 head = ragdoll.Body("Head").GetTransform().Position();
    for (int frame = 0; frame < 25; ++frame) {
        world.Frame(0.02f);
        for (const auto& [name, body] : ragdoll.bodies) ASSERT_TRUE(body->IsSleeping()) << name << " at frame " << frame;
    }
    EXPECT_EQ(ragdoll.Body("Head").GetTransform().Position(), head);

    Object& ball = world.CreateObject("Ball");
    ball.GetTransform().SetPosition(head + Vec3(0, 0.4f, 0));
    ball.AddComponent<SphereCollider>().radius = 0.15f;
    ball.AddComponent<Rigidbody>().SetMass(40);
    RunSeconds(world, 0.4f);
    EXPECT_FALSE(ragdoll.Body("Head").IsSleeping());
    EXPECT_GT(ball.GetTransform().Position().y, ragdoll.HeadHeight() + 0.2f) << "the ball went into the sleeping head";
}

// A kinematic holder joins no island: moving it must wake what hangs from it, or the
// ragdoll would sleep on, its joint torn open.
TEST(RagdollSleep, ARagdollHangingFromAMovedKinematicSwordWakesAndFollows) {
    World world;
    Ragdoll ragdoll(world, Vec3(0, 3, 0));
    Rigidbody& sword = ragdoll.HangFromSword(world);
    RunSeconds(world, 4);
    ASSERT_TRUE(ragdoll.hips->IsSleeping());
    sword.GetTransform().SetPosition(sword.GetTransform().Position() + Vec3(0.3f, 0, 0));
    RunSeconds(world, 1);
    EXPECT_LT(ragdoll.hips->GetObject().GetComponent<HingeJoint>()->Opening(), 0.02f);
    EXPECT_GT(ragdoll.hips->GetTransform().Position().x, 0.2f) << "the hips stayed behind";
}

} // namespace
} // namespace hf::test
