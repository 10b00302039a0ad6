#include <gtest/gtest.h>

#include <cmath>

#include "support/RagdollFixture.h"

namespace hf::test {
namespace {

float AngleDegrees(const Quat& rotation) { return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(rotation.w)))); }

struct PushResult {
    float peakErrorDegrees = 0;  // of the shoulder, whose target is the standing pose
    float fastest = 0;           // largest linear speed of any limb, m/s
    float fastestTurn = 0;       // largest angular speed of any limb, rad/s
    bool finite = true;
    float recoverSeconds = 10;   // from the blow until the shoulder stays within 2 degrees of its pose
};

// The hero's bodies ask for these (content/templates/Player.json), and these are his pairs.
constexpr int HeroSolverIterations = 20;

// A standing puppet with the given muscles takes a sideways blow on the forearm, then
// stands for ten seconds.
PushResult PushForearm(float spring, float damper) {
    World world;
    MakeGround(world);
    Ragdoll ragdoll(world, Vec3(0, 0.01f, 0));
    for (const auto& [name, body] : ragdoll.bodies) body->SetSolverIterations(HeroSolverIterations);
    ragdoll.puppet->muscleSpring = spring;
    ragdoll.puppet->muscleDamper = damper;
    RunSeconds(world, 1);
    ragdoll.Body("LowerArmL").AddImpulse(Vec3(-30, 0, 0));
    PushResult result;
    for (int step = 0; step < 500; ++step) {
        world.Frame(0.02f);
        const float error = AngleDegrees(ragdoll.JointOf("UpperArmL").RelativeRotation());
        result.peakErrorDegrees = std::max(result.peakErrorDegrees, error);
        if (error > 2.0f) result.recoverSeconds = 10;
        else if (result.recoverSeconds == 10) result.recoverSeconds = (step + 1) * 0.02f;
        for (const auto& [name, body] : ragdoll.bodies) {
            const Vec3 velocity = body->Velocity();
            const Vec3 turn = body->AngularVelocity();
            const Vec3 position = body->GetTransform().Position();
            result.finite = result.finite && std::isfinite(glm::dot(velocity, velocity) + glm::dot(turn, turn) + glm::dot(position, position));
            result.fastest = std::max(result.fastest, glm::length(velocity));
            result.fastestTurn = std::max(result.fastestTurn, glm::length(turn));
        }
    }
    return result;
}

// The pairs the game sets: 500/25 in the finish pose, 100/5 after landing, 1/2 while
// stuck in a flying cube.
TEST(MuscleStrength, GamePairsStayStableAndOrderFromFirmToLoose) {
    struct Case {
        float spring;
        float damper;
    };
    PushResult results[3];
    const Case cases[] = {{500, 25}, {100, 5}, {1, 2}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(std::to_string(cases[i].spring) + "/" + std::to_string(cases[i].damper));
        results[i] = PushForearm(cases[i].spring, cases[i].damper);
        EXPECT_TRUE(results[i].finite);
        EXPECT_LT(results[i].fastest, 20.0f);
        EXPECT_LT(results[i].fastestTurn, 60.0f);
    }
    // The finish pose is firmer than standing: it gives way less and is back sooner;
    // the loose pair gives way far more and never settles back within 2 degrees.
    EXPECT_LT(results[0].peakErrorDegrees, results[1].peakErrorDegrees - 0.5f);
    EXPECT_LT(results[0].recoverSeconds, results[1].recoverSeconds);
    EXPECT_LT(results[1].recoverSeconds, 1.0f);
    EXPECT_GT(results[2].peakErrorDegrees, 2 * results[1].peakErrorDegrees);
    EXPECT_GT(results[2].recoverSeconds, 5 * results[1].recoverSeconds);
    EXPECT_GT(results[1].peakErrorDegrees, 1.0f);  // the blow did reach the shoulder
}

} // namespace
} // namespace hf::test
