/*
 * Checks the life of particle effects by stepping a world through fixed frames: bursts, rate,
 * looping, motion, colour, drag, collision with the ground and self-destruction. Effects are built
 * on an inactive object, configured, and started by activating it, so the settings must be in
 * place before SetActive(true). Expected values come from elapsed time, that is frame count times
 * frame length. A derived fixture adds a ground slab for the collision tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ParticleSystem.h"

namespace hf::test {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // A burst of 5 particles living 1 s, set up before it plays.
    ParticleSystem& MakeEffect(bool destroyWhenDone = false) {
        Object& object = world.CreateObject("Blood");
        // Keeps the effect from starting while its fields still hold their defaults. Activation
        // plays it, and the first burst exists at once, before any frame has run.
        object.SetActive(false);
        ParticleSystem& effect = object.AddComponent<ParticleSystem>();
        effect.burstCount = 5;
        effect.lifetime = 1;
        effect.duration = 0.5f;
        effect.destroyWhenDone = destroyWhenDone;
        return effect;
    }

    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) world.Frame(seconds);
    }

    World world;
};

TEST_F(ParticleSystemTest, BurstParticlesLiveTheirLifetimeThenTheSystemStopsPlaying) {
    ParticleSystem& effect = MakeEffect();
    effect.GetObject().SetActive(true);
    EXPECT_EQ(effect.Particles().size(), 5u);
    // At 0.9 s emission has ended, at 0.5 s, but the particles have not reached 1 s, so the system
    // still counts as playing. Two more frames pass 1 s with room for rounding.
    Frames(9);
    EXPECT_EQ(effect.Particles().size(), 5u);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_FALSE(effect.IsEmitting());
    Frames(2);
    EXPECT_TRUE(effect.Particles().empty());
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesMoveAlongForwardWithinTheSpreadAndFall) {
    ParticleSystem& effect = MakeEffect();
    effect.spreadAngle = 0;
    effect.speed = 2;
    effect.GetTransform().SetRotation(math::FromEuler({0, 90, 0}));  // forward is +x
    effect.GetObject().SetActive(true);
    Frames(5);
    for (const Particle& particle : effect.Particles()) {
        // Speed 2 for 0.5 s covers 1 unit along +x, with no drop as gravity is not yet set.
        EXPECT_NEAR(particle.position.x, 1.0f, 1e-3f);
        EXPECT_NEAR(particle.position.y, 0, 1e-4f);
    }
    effect.gravity = 1;
    effect.spreadAngle = 30;
    // Plays again with the new settings. The checks below read the last particle, which belongs to
    // this newer burst.
    effect.Play();
    Frames(3);
    const Particle& thrown = effect.Particles().back();
    // Gravity adds -9.81 * 0.3 = -2.94 to the upward speed. Launched at most 30 degrees upward at
    // speed 2, a particle starts with no more than +1, so it ends at -1.94 or lower, past the
    // bound of -1.47.
    EXPECT_LT(thrown.velocity.y, -0.5f * 9.81f * 0.3f);  // gravity has turned it downward
    // Adding gravity's share back to y recovers the launch velocity, whose angle to forward must
    // be within the 30 degree spread.
    EXPECT_GE(glm::dot(glm::normalize(Vec3(thrown.velocity.x, 0, thrown.velocity.z) + Vec3(0, thrown.velocity.y + 9.81f * 0.3f, 0)),
                       Vec3(1, 0, 0)),
              std::cos(glm::radians(30.0f)) - 1e-4f);
}

TEST_F(ParticleSystemTest, ColourOverLifetimeBlendsTheGradientTimesTheStartColour) {
    ParticleSystem& effect = MakeEffect();
    effect.startColor = {1, 1, 1, 0.5f};
    effect.gradientStart = {1, 0, 0, 1};
    effect.gradientEnd = {0, 0, 1, 0};
    effect.GetObject().SetActive(true);
    Frames(5, 0.1f);
    EXPECT_EQ(effect.Particles().front().color, (Color{1, 1, 1, 0.5f}));  // gradient off
    effect.colorOverLifetime = true;
    Frames(1, 0.1f);  // age 0.6
    const Color color = effect.Particles().front().color;
    // At age 0.6 of a 1 s life the blend is 40% start and 60% end: red 0.4, blue 0.6. Alpha falls
    // to 0.4 and is multiplied by the start colour's 0.5, giving 0.2.
    EXPECT_NEAR(color.r, 0.4f, 1e-4f);
    EXPECT_NEAR(color.b, 0.6f, 1e-4f);
    EXPECT_NEAR(color.a, 0.5f * 0.4f, 1e-4f);
}

TEST_F(ParticleSystemTest, LoopingSystemBurstsEveryCycleAndEmitsAtItsRateUntilStopped) {
    ParticleSystem& effect = MakeEffect();
    effect.looping = true;
    effect.burstCount = 2;
    effect.rate = 10;
    effect.lifetime = 10;
    effect.GetObject().SetActive(true);
    // The bursts come at 0, 0.5 and 1.0 s, making 6 particles, and the rate adds 10.
    Frames(10);  // two cycles of 0.5 s: three bursts and 1 s of rate
    EXPECT_EQ(effect.Particles().size(), 2u * 3 + 10);
    effect.Stop();
    Frames(3);
    // Stop ends emission but leaves living particles alone: with a lifetime of 10 s, the 16 are
    // still there although the system no longer plays.
    EXPECT_EQ(effect.Particles().size(), 16u);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleSystemTest, EffectDestroysItsObjectAtTheEndOfTheFrameItsLastParticleDies) {
    ParticleSystem& effect = MakeEffect(true);
    // Falls between the ninth frame at 0.9 s and the tenth at 1.0 s, so the frame of death is
    // certain despite rounding.
    effect.lifetime = 0.95f;
    // The reference does not keep the object alive and turns false once it is destroyed, so it can
    // be tested safely afterwards where a plain reference would dangle.
    const Ref<Object> object(&effect.GetObject());
    object->SetActive(true);
    Frames(9);
    ASSERT_TRUE(object);
    EXPECT_FALSE(object->IsDestroyed());
    Frames(1);  // the particles die in this frame's update
    EXPECT_FALSE(object);
}

// A slab whose top is at y = 0 on the given layer, and a burst thrown down onto it from 1 m.
class ParticlesOnTheGroundTest : public ParticleSystemTest {
protected:
    static constexpr int GroundLayer = 7;

    ParticleSystem& ThrowDown(int collisionLayers) {
        Object& ground = world.CreateObject("Ground");
        ground.SetLayer(GroundLayer);
        // The slab is 1 thick, so its centre goes half a unit below zero.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().size = {20, 1, 20};
        ParticleSystem& effect = MakeEffect();
        effect.lifetime = 3;
        effect.gravity = 1;
        effect.speed = 3;
        effect.spreadAngle = 40;
        effect.collisionLayers = collisionLayers;
        effect.GetTransform().SetPosition({0, 1, 0});
        effect.GetTransform().SetRotation(math::FromEuler({90, 0, 0}));  // forward is down
        effect.GetObject().SetActive(true);
        return effect;
    }
};

TEST_F(ParticlesOnTheGroundTest, FallingParticlesStopOnTheirLayersAndLieThereTillTheyDie) {
    ParticleSystem& effect = ThrowDown(Physics::LayerMask({GroundLayer}));
    // A third of a second is enough for the whole burst to land: even a piece thrown 40 degrees
    // off vertical falls about 0.77 from its speed and 0.54 from gravity, more than the 1 m
    // available.
    Frames(20, 1 / 60.0f);
    for (const Particle& particle : effect.Particles()) {
        EXPECT_TRUE(particle.resting);
        // A resting particle's centre lies half its size above the surface.
        EXPECT_NEAR(particle.position.y, particle.size / 2, 1e-3f) << "on the ground's top, not in it";
        EXPECT_EQ(particle.velocity, Vec3(0));
    }
    const Vec3 lying = effect.Particles().front().position;
    // Two more seconds bring the age to 2.33 s, below the lifetime of 3; the ten frames after that
    // take it past 3.
    Frames(20);
    ASSERT_EQ(effect.Particles().size(), 5u);
    EXPECT_EQ(effect.Particles().front().position, lying) << "it stays where it came down";
    Frames(10);
    EXPECT_TRUE(effect.Particles().empty()) << "and dies at the end of its life";
}

TEST_F(ParticlesOnTheGroundTest, OtherLayersAndNoLayersLetThemFallThrough) {
    // An empty mask, then a mask that names a layer other than the ground's; neither may stop a
    // particle.
    for (const int layers : {0, static_cast<int>(Physics::LayerMask({GroundLayer + 1}))}) {
        ParticleSystem& effect = ThrowDown(layers);
        Frames(10);
        for (const Particle& particle : effect.Particles()) {
            EXPECT_FALSE(particle.resting);
            EXPECT_LT(particle.position.y, -1.0f);
        }
    }
}

// Confetti thrown up against a wall beside a door: slowed by the air, most pieces come
// down along the wall's face, a hair from it, into the corner where the wall stands on
// the ground. Every one lands on the wall or the ground; none slips into either.
TEST_F(ParticlesOnTheGroundTest, ConfettiAgainstAWallStaysOutOfTheWallAndTheGround) {
    constexpr float WallFace = -10;  // where the ground ends
    Object& wall = world.CreateObject("Wall");
    // The wall shares the ground's layer, so the one mask covers both.
    wall.SetLayer(GroundLayer);
    // One unit thick and centred half a unit beyond the face, the wall meets the ground's edge at
    // x = -10. It reaches from y = -1 to 9, so it continues below the ground's top and leaves no
    // gap in the corner.
    wall.GetTransform().SetPosition({WallFace - 0.5f, 4, 0});
    wall.AddComponent<BoxCollider>().size = {1, 10, 20};
    ParticleSystem& effect = ThrowDown(Physics::LayerMask({GroundLayer}));
    // ThrowDown has already activated the effect with its own settings. It is switched off here,
    // reconfigured and activated again below.
    effect.GetObject().SetActive(false);
    // The particle limit is raised along with the burst so that it does not cut the burst short.
    effect.burstCount = effect.maxParticles = 1000;
    effect.size = 0.12f;
    effect.speed = 7;
    effect.drag = 2;
    effect.gravity = 0.6f;
    effect.spreadAngle = 25;
    effect.GetTransform().SetPosition({WallFace + 1, 0.2f, 0});
    // A pitch of -90 would point straight up; -114 goes 24 degrees beyond that, and with the yaw
    // of 90 this leans toward -x, where the wall is.
    effect.GetTransform().SetRotation(math::FromEuler({-114, 90, 0}));  // up, leaning toward the wall
    effect.GetObject().SetActive(true);
    Frames(180, 1 / 60.0f);
    int inside = 0;
    // Counts centres that passed the wall's face or the ground's top; touching a surface exactly
    // does not count as inside.
    for (const Particle& particle : effect.Particles())
        inside += particle.position.x < WallFace || particle.position.y < 0;
    EXPECT_EQ(inside, 0) << "of " << effect.Particles().size() << " pieces";
}

TEST_F(ParticleSystemTest, DragSlowsParticlesByItsExponentEverySecond) {
    ParticleSystem& effect = MakeEffect();
    effect.lifetime = 5;
    effect.speed = 4;
    effect.drag = 2;
    effect.GetObject().SetActive(true);
    Frames(10);
    // Drag shrinks speed by exp(-drag * time): after 1 s at drag 2, a speed of 4 becomes about
    // 0.54. The length is compared because the spread gives particles different directions.
    EXPECT_NEAR(glm::length(effect.Particles().front().velocity), 4 * std::exp(-2.0f), 1e-3f);
}

TEST_F(ParticleSystemTest, EffectThatNeverPlayedStays) {
    ParticleSystem& effect = MakeEffect(true);
    // An effect that has not started also has no particles, so destroyWhenDone must not mistake
    // that for being finished. The 2 s run exceeds duration plus lifetime, 1.5 s.
    effect.playOnAwake = false;
    const Ref<Object> object(&effect.GetObject());
    object->SetActive(true);
    Frames(20);
    EXPECT_TRUE(object);
}

} // namespace
} // namespace hf::test
