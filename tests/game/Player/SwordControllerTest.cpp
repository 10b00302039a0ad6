/*
 * Follows the sword through take-off, steered flight, landing and reset, and through what each
 * does to the hero hanging from it. A test joystick supplies the direction, and while flying the
 * controller turns it into a velocity in every physics step. Take-off and landing also switch the
 * sword's mass, the hero's muscles and whether his contacts count. The last test uses that contact
 * switch to check when touching ground makes him stand up.
 */
#include "game/Player/SwordController.h"

#include "support/BootFixture.h"
#include "game/Managers/GameManager.h"
#include "game/Player/RotateHipsForward.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ragdoll/RagdollPuppet.h"
#include "support/CaseName.h"

namespace hf::game::test {
namespace {

class SwordControllerTest : public BootFixture {
protected:
    SwordControllerTest() : BootFixture(PhysicsFrames) {}
};

// Reads the sword's velocity in the physics step after the sword wrote it, before the solver.
class VelocityProbe : public Component {
public:
    // The hero hangs from the sword by a joint, so a velocity read after the solver would include
    // his pull and not match the joystick exactly.
    void FixedUpdate() override { seen = SwordController::Instance()->Rb().Velocity(); }
    Vec3 seen{0};
};

TEST_F(SwordControllerTest, FlightWritesJoystickTimesSpeedInThePlane) {
    TestJoystick& joystick = AttachJoystick();
    SwordController& sword = Sword();
    Seconds(0.1f);
    sword.StartFlying();
    EXPECT_FALSE(Hero().canCollide);
    EXPECT_EQ(sword.Rb().Mass(), 1);
    EXPECT_FALSE(sword.Rb().IsKinematic());
    auto& probe = world->CreateObject("Probe").AddComponent<VelocityProbe>();
    joystick.Push(Vec2(0.5f, -0.25f));
    // A velocity out of the plane is planted here so that the z of 0 below shows the flight
    // overwrites all three components.
    sword.Rb().SetVelocity(Vec3(0, 0, 3));
    Seconds(0.1f);
    const Vec3 velocity = probe.seen;
    EXPECT_NEAR(velocity.x, 0.5f * sword.moveSpeed, 1e-3f);
    EXPECT_NEAR(velocity.y, -0.25f * sword.moveSpeed, 1e-3f);
    EXPECT_EQ(velocity.z, 0);

    // A centred joystick must write zero velocity. If the write were skipped instead, the sword
    // would keep its old speed or start to fall.
    joystick.Push(Vec2(0));
    Seconds(0.1f);
    EXPECT_EQ(probe.seen, Vec3(0)) << "a joystick at rest holds the sword still";

    sword.StopFlying();
    Seconds(0.3f);
    EXPECT_NE(probe.seen, Vec3(0)) << "once landed the sword keeps the velocity the physics gave it";
    EXPECT_NEAR(sword.Rb().Mass(), 0.05f, 1e-6f);
    EXPECT_TRUE(Hero().canCollide);
}

// Landing sets fixed values and does not scale the current ones, so a second landing in a row
// changes nothing. A sword in a cube leaves the hero much looser, with a spring of 1 against 100.
TEST_F(SwordControllerTest, LandingMusclesDependOnTheCube) {
    for (bool cube : {false, true}) {
        Sword().collidedWithCube = cube;
        Sword().StopFlying();
        Sword().StopFlying();  // death followed by the joystick reset: same values
        EXPECT_EQ(Hero().Puppet().muscleSpring, cube ? 1 : 100);
        EXPECT_EQ(Hero().Puppet().muscleDamper, cube ? 2 : 5);
    }
    Sword().Finish();
    EXPECT_EQ(Hero().Puppet().muscleSpring, 500);
    EXPECT_NEAR(Sword().Rb().Mass(), 0.1f, 1e-6f);
}

TEST_F(SwordControllerTest, TakeOffFreesASwordStuckInACube) {
    Object& cube = world->CreateObject("Cube");
    cube.GetTransform().SetPosition(Vec3(3, 1, 0));
    SwordController& sword = Sword();
    // The stuck state is built by hand, without the blade's trigger. The position is read after
    // the parenting, so it is the world position under the cube. If leaving the cube kept the
    // local position instead, the sword would jump by (3, 1, 0), about 3.2 units.
    sword.GetObject().SetParent(&cube, true);
    sword.Rb().SetKinematic(true);
    sword.collided = sword.collidedWithCube = true;
    const Vec3 before = sword.GetTransform().Position();
    sword.StartFlying();
    EXPECT_EQ(sword.GetObject().Parent(), nullptr);
    EXPECT_NEAR(glm::length(sword.GetTransform().Position() - before), 0, 1e-4f);
    EXPECT_FALSE(sword.collided || sword.collidedWithCube);
    EXPECT_FALSE(sword.FirstTap());
    EXPECT_EQ(Hero().rotateHips->rb->Constraints(), RotateHipsForward::RagdollConstraints);
    GameEvents::RefreshLevel.Raise();
    EXPECT_TRUE(sword.FirstTap());
}

TEST_F(SwordControllerTest, ResetHoldsTheStartPoseForOneFrame) {
    SwordController& sword = Sword();
    sword.Rb().Teleport(Vec3(4, 4, 0), math::FromEuler(Vec3(0, 0, 30)));
    sword.ResetSwordPosition();
    EXPECT_TRUE(sword.Rb().IsKinematic());
    EXPECT_NEAR(glm::length(sword.GetTransform().Position() - SwordController::swordStartPosition), 0, 1e-4f);
    // The quaternion is the identity, w first. The 30 degree roll given above would make this
    // product about 0.966, well outside the tolerance.
    EXPECT_NEAR(glm::dot(sword.GetTransform().Rotation(), Quat(1, 0, 0, 0)), 1, 1e-4f);
    world->Frame(0.02f);
    EXPECT_FALSE(sword.Rb().IsKinematic());
}

// A hero hanging over ground of the given layer is dragged onto it by the sword.
struct GroundCase {
    const char* name;
    bool landed;
    int layer;
    bool standsUp;
};

class GroundContactTest : public BootFixture, public ::testing::WithParamInterface<GroundCase> {
protected:
    GroundContactTest() : BootFixture(PhysicsFrames) {}
};

TEST_P(GroundContactTest, OnlyALandedHeroTouchingGroundStandsUp) {
    const GroundCase& c = GetParam();
    // Only this ground under the hero: the boot scene's first level goes.
    world->Destroy(*GameManager::Instance()->LevelObject());
    Object& ground = world->CreateObject("Ground");
    ground.SetLayer(c.layer);
    // The slab is 1 high and centred at -2.5, so its top lies at -2, below the hanging hero.
    ground.GetTransform().SetPosition(Vec3(0, -2.5f, 0));
    ground.AddComponent<BoxCollider>().size = Vec3(40, 1, 40);
    TestJoystick& joystick = AttachJoystick();
    Seconds(0.1f);
    Sword().StartFlying();
    // Taking off clears this flag, so it has to be set afterwards. The sword itself stays in
    // flight in every case, so the joystick can still pull the hero down while his contacts count
    // as those of a landed hero.
    Hero().canCollide = c.landed;
    joystick.Push(Vec2(0, -1));
    Seconds(1.0f);
    EXPECT_EQ(Hero().rotateHips->rb->Constraints() == RotateHipsForward::UprightConstraints, c.standsUp) << c.name;
}

// Layers 7 and 14 count as ground to stand on and 11 does not. The flying case repeats layer 7 to
// show that contact alone is not enough.
INSTANTIATE_TEST_SUITE_P(Layers, GroundContactTest,
                         ::testing::Values(GroundCase{"flying over ground", false, 7, false},
                                           GroundCase{"landed on ground", true, 7, true},
                                           GroundCase{"landed on a platform", true, 14, true},
                                           GroundCase{"landed on a wall", true, 11, false}),
                         hf::test::CaseName());

} // namespace
} // namespace hf::game::test
