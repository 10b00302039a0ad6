// Hard flights through the pointer, as a rough finger would make them, in the shipped
// boot scene and levels: full speed into walls, corners, the ceiling, platform edges and
// the ground, a finger held against a wall, turns along the ceiling. At every physics
// step no joint of any ragdoll in the scene (the hero with his grip on the sword, every
// enemy and boss) may open by more than 2 cm, and no body part may sink more than 3 cm
// into the level, nor any of the hero's into an enemy, a boss or a piece knocked off
// them: flights into enemies and bosses bounce off or cut, never pass through. After the
// release the hero lands, stands, and the sword in his hand comes to rest within a second
// and stays there, clear of his head and torso.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "game/Player/RotateHipsForward.h"
#include "support/ColliderOverlap.h"
#include "support/BootFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace hf::game::test {
namespace {

constexpr int PlayerLayer = 8;
constexpr int EnemyLayer = 9;
constexpr int ArmourLayer = 19;
constexpr float MaxOpening = 0.02f;
constexpr float MaxSinking = 0.03f;

// The largest value seen, and where.
struct Worst {
    float value = 0;
    std::string where;

    template <class Describe>
    void Consider(float candidate, Describe&& describe) {
        if (candidate <= value) return;
        value = candidate;
        where = describe();
    }
};

struct Flight {
    const char* name;
    int level;  // 1-based
    std::vector<Push> pushes;
};

void PrintTo(const Flight& flight, std::ostream* out) { *out << flight.name << " on level " << flight.level; }

std::string PrintFlight(const testing::TestParamInfo<Flight>& info) {
    return std::string(info.param.name) + "_level" + std::to_string(info.param.level);
}

const Flight Flights[] = {
    {"IntoTheLeftWall", 1, {{180, 2.5f}}},
    {"HeldAgainstTheRightWall", 1, {{0, 4.0f}}},
    {"IntoTheTopRightCorner", 1, {{45, 3.5f}}},
    {"IntoTheTopLeftCorner", 1, {{135, 3.0f}}},
    {"StraightUpIntoTheCeiling", 1, {{90, 2.0f}}},
    {"DiveIntoTheGround", 1, {{90, 0.8f}, {270, 1.2f}}},
    {"UnderThePlatformEdge", 1, {{10, 1.2f}, {90, 0.8f}}},
    {"OntoThePlatform", 1, {{30, 0.6f}, {0, 0.6f}, {270, 0.6f}}},
    {"ZigZag", 1, {{0, 0.2f}, {180, 0.2f}, {0, 0.2f}, {180, 0.2f}, {90, 0.2f}, {270, 0.2f}, {0, 0.2f}, {180, 0.2f}}},
    {"AlongTheCeilingAndBack", 2, {{80, 1.6f}, {0, 1.0f}, {180, 2.0f}}},
    {"AlongTheCeilingAndBack", 5, {{80, 1.8f}, {0, 1.2f}, {180, 2.0f}}},
    {"IntoTheTopRightCorner", 3, {{40, 3.5f}}},
    {"IntoTheLeftWall", 4, {{180, 2.5f}}},
    {"IntoTheTopLeftCorner", 6, {{140, 3.5f}}},
    {"TowardTheBoss", 7, {{0, 3.0f}, {270, 0.5f}}},
    {"ThroughTheFirstEnemy", 1, {{-16, 2.0f}}},
    {"LowIntoTheLeftEnemy", 1, {{195, 1.2f}}},
    {"DownOntoTheEnemies", 8, {{210, 1.2f}}},
    {"IntoTheBossHead", 8, {{0, 0.6f}}},
    {"OntoTheBossAndLand", 8, {{90, 0.3f}, {0, 1.1f}}},
    {"LandBesideTheBoss", 8, {{90, 0.5f}, {0, 0.6f}}},
    {"IntoTheBoss", 5, {{0, 2.0f}}},
    {"AcrossTheBoss", 7, {{15, 3.0f}, {315, 1.0f}}},
};

class RagdollStressTest : public BootFixture, public testing::WithParamInterface<Flight> {
protected:
    RagdollStressTest() : BootFixture(PointerFlights) {}
    void SetUp() override {
        BootAtLevel(GetParam().level);
        world->Frame(FrameSeconds());
    }

    // The checks on what each step left.
    void AfterStep() override {
        std::vector<Joint*> joints;
        std::vector<Rigidbody*> bodies;
        for (const auto& root : world->Roots()) {
            if (root->IsDestroyed()) continue;
            root->GetComponentsInChildren<Joint>(joints);
            root->GetComponentsInChildren<Rigidbody>(bodies);
        }
        for (const Joint* joint : joints) {
            opening.Consider(joint->Opening(), [&] {
                const Rigidbody* other = joint->ConnectedBody();
                return Where(*joint) + (other ? " to " + other->GetObject().Name() : std::string(" to the world"));
            });
        }
        for (const Rigidbody* body : bodies) {
            const int layer = body->GetObject().Layer();
            if (layer != PlayerLayer && layer != EnemyLayer) continue;
            const auto where = [&] { return Where(*body); };
            sinking.Consider(Physics::Penetration(*world, *body, PhysicsSettings::AllLayers, true), where);
            if (layer == PlayerLayer) overlap.Consider(Physics::Penetration(*world, *body, Physics::LayerMask({EnemyLayer, ArmourLayer})), where);
        }
    }

    std::string Where(const Component& component) const {
        std::string path = component.GetObject().Name();
        for (const Object* parent = component.GetObject().Parent(); parent; parent = parent->Parent()) path = parent->Name() + "/" + path;
        return path + " at " + std::to_string(world->GetTime().time) + " s";
    }

    Worst opening;
    Worst sinking;
    Worst overlap;  // the hero inside an enemy, a boss or a piece knocked off them
};

TEST_P(RagdollStressTest, EveryRagdollHoldsTogetherAndStaysOutOfTheLevel) {
    Seconds(1.0f);
    Fly(GetParam().pushes);
    Seconds(3.0f);
    EXPECT_LE(opening.value, MaxOpening) << opening.where;
    EXPECT_LE(sinking.value, MaxSinking) << sinking.where;
    EXPECT_LE(overlap.value, MaxSinking) << overlap.where;
}

INSTANTIATE_TEST_SUITE_P(Flights, RagdollStressTest, testing::ValuesIn(Flights), PrintFlight);

// The sword at rest. In the lobby and after each landing the hero stands holding the
// sword, which is still from 1 s after the landing on; at no step, flying or standing,
// does the blade enter his head or torso; a tap alone leaves him standing upright.
const Flight Landings[] = {
    {"InTheLobby", 1, {}},
    {"ATap", 1, {}},
    {"AHop", 1, {{90, 0.15f}}},
    {"AStepAlongTheGround", 1, {{0, 0.6f}}},
    {"AFallFromHalfway", 1, {{60, 0.35f}, {0, 0.3f}}},
    {"AfterTheRightWall", 1, {{0, 2.0f}}},
    {"AStepAlongTheGround", 3, {{0, 0.6f}}},
    {"AShortHopRight", 4, {{30, 0.3f}}},
    {"AHop", 5, {{90, 0.15f}}},
    {"AHop", 7, {{90, 0.15f}}},
    {"ADrop", 6, {{90, 0.4f}, {270, 0.2f}}},
};

class SwordAtRestTest : public RagdollStressTest {
protected:
    static constexpr float MaxRestDrift = 0.03f;         // metres, the sword's centre of mass 1.4 m up the blade
    static constexpr float MaxRestSpeed = 0.1f;          // m/s, there
    static constexpr float MaxRestTurn = 0.1f;           // rad/s
    static constexpr float StandingHipsUp = 0.996f;      // cosine of the hips' tilt (5 degrees)
    static constexpr float MinHipsUp = 0.9f;             // 25 degrees
    static constexpr float MinHipsAboveFeet = 0.5f;      // metres
    static constexpr float SettleSeconds = 1.0f;

    void SetUp() override {
        RagdollStressTest::SetUp();
        Object* sword = world->Find("Sword");
        ASSERT_NE(sword, nullptr);
        swordBody = sword->GetComponent<Rigidbody>();
        ASSERT_NE(SwordController::Instance(), nullptr);
        std::vector<Collider*> colliders;
        sword->GetComponentsInChildren<Collider>(colliders);
        ASSERT_TRUE(std::any_of(colliders.begin(), colliders.end(), [](const Collider* c) { return !c->isTrigger; }))
            << "no solid blade to keep clear of the hero";
    }

    Rigidbody& Part(const char* name) const { return *Hero().GetObject().FindChild(name)->GetComponent<Rigidbody>(); }
    // Stood up: the hips locked and turned back upright (a tilted landing takes them up
    // to a second and a half to straighten).
    bool Standing() const { return Part("Hips").Constraints() == RotateHipsForward::UprightConstraints && Part("Hips").GetTransform().Up().y >= StandingHipsUp; }

    void AfterStep() override {
        RagdollStressTest::AfterStep();
        std::vector<Collider*> blade;
        SwordController::Instance()->GetObject().GetComponentsInChildren<Collider>(blade);
        for (const char* name : {"Head", "Spine", "Hips"}) {
            const Collider& part = *Part(name).GetObject().GetComponent<Collider>();
            for (const Collider* edge : blade) {
                if (edge->isTrigger) continue;
                bladeDepth.Consider(hf::test::OverlapDepth(*edge, part), [&] { return Where(part); });
            }
        }
        if (landedAt < 0) return;
        const Transform& hips = Part("Hips").GetTransform();
        const float feet = std::max(Part("LowerLegL").GetTransform().Position().y, Part("LowerLegR").GetTransform().Position().y);
        worstHipsUp = std::min(worstHipsUp, hips.Up().y);
        lowestHipsAboveFeet = std::min(lowestHipsAboveFeet, hips.Position().y - feet);
        if (world->GetTime().time < landedAt + SettleSeconds) return;
        const Vec3 tip = swordBody->WorldCenterOfMass();
        if (!settled) {
            settled = true;
            settledTip = tip;
        }
        worstDrift = std::max(worstDrift, glm::length(tip - settledTip));
        worstSpeed = std::max(worstSpeed, glm::length(swordBody->Velocity()));
        worstTurn = std::max(worstTurn, glm::length(swordBody->AngularVelocity()));
    }

    Ref<Rigidbody> swordBody;
    float landedAt = -1;  // game time the hero stood: the sword is still from a second later
    Worst bladeDepth;  // the blade inside the hero's head, spine or hips
    bool settled = false;
    Vec3 settledTip{0};
    float worstDrift = 0;
    float worstSpeed = 0;
    float worstTurn = 0;
    float worstHipsUp = 1;
    float lowestHipsAboveFeet = 10;
};

TEST_P(SwordAtRestTest, TheHeroStandsHoldingAStillSwordClearOfHimself) {
    const Flight& flight = GetParam();
    if (std::string(flight.name) == "InTheLobby") {
        landedAt = 0;
    } else {
        Seconds(1.0f);
        Fly(flight.pushes);
        for (int i = 0; i < 250 && landedAt < 0; ++i) {
            Frames(1);
            if (Standing()) landedAt = world->GetTime().time;
        }
        ASSERT_GE(landedAt, 0) << "the hero never stood up after the release";
    }
    Seconds(4.0f);
    EXPECT_LE(bladeDepth.value, 0.0f) << bladeDepth.where;
    EXPECT_LE(worstDrift, MaxRestDrift);
    EXPECT_LE(worstSpeed, MaxRestSpeed);
    EXPECT_LE(worstTurn, MaxRestTurn);
    EXPECT_GE(worstHipsUp, MinHipsUp);
    EXPECT_GE(lowestHipsAboveFeet, MinHipsAboveFeet);
}

INSTANTIATE_TEST_SUITE_P(Landings, SwordAtRestTest, testing::ValuesIn(Landings), PrintFlight);

// A restart or the next level replaces the standing hero with a new one from the template
// where the old one stood: the new body and the sword take over without a jolt.
const Flight Replacements[] = {
    {"RestartSameLevel", 1, {}},
    {"RefreshLevel", 2, {}},
};

using NewHeroTest = SwordAtRestTest;

TEST_P(NewHeroTest, StandsExactlyWhereTheOldOneStood) {
    constexpr float MaxJolt = 0.01f;
    Seconds(2.0f);
    std::vector<Rigidbody*> parts;
    Hero().GetObject().GetComponentsInChildren<Rigidbody>(parts);
    std::vector<std::pair<std::string, Vec3>> before;
    for (const Rigidbody* part : parts) before.emplace_back(part->GetObject().Name(), part->Position());
    const Vec3 swordBefore = swordBody->Position();
    const Ref<Player> old(&Hero());  // a weak handle: the new hero may take the old one's address
    (std::string(GetParam().name) == "RefreshLevel" ? GameEvents::RefreshLevel : GameEvents::RestartSameLevel).Raise();
    Worst jolt;
    for (int i = 0; i < 50; ++i) {
        Frames(1);
        ASSERT_NE(&Hero(), old.Get());
        for (const auto& [name, position] : before) {
            const std::string& part = name; // clang 14 cannot capture a structured binding
            jolt.Consider(glm::length(Part(part.c_str()).Position() - position), [&] { return part + " at step " + std::to_string(i); });
        }
        jolt.Consider(glm::length(swordBody->Position() - swordBefore), [&] { return "the sword at step " + std::to_string(i); });
    }
    EXPECT_LE(jolt.value, MaxJolt) << jolt.where;
    EXPECT_LE(bladeDepth.value, 0.0f) << bladeDepth.where;
}

INSTANTIATE_TEST_SUITE_P(Replacements, NewHeroTest, testing::ValuesIn(Replacements), PrintFlight);

} // namespace
} // namespace hf::game::test
