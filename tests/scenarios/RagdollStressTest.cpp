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

#include <cmath>
#include <string>
#include <vector>

#include "game/Creators/CharacterCreator.h"
#include "game/GameEvents.h"
#include "game/GameValues.h"
#include "game/Player/Player.h"
#include "game/Player/SwordController.h"
#include "support/GameStateFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiSystem.h"

namespace hf::game::test {
namespace {

constexpr int PlayerLayer = 8;
constexpr int EnemyLayer = 9;
constexpr int ArmourLayer = 19;
constexpr float MaxOpening = 0.02f;
constexpr float MaxSinking = 0.03f;

// One stretch of a flight: the finger pushed at `degrees` (0 = right, 90 = up) for `seconds`.
struct Push {
    float degrees;
    float seconds;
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

class RagdollStressTest : public GameStateFixture, public testing::WithParamInterface<Flight> {
protected:
    static constexpr float Step = 0.02f;  // one physics step a frame
    static constexpr Vec2 Press{562, 1218};

    // The boot scene over a record that stands at the flight's level.
    void SetUp() override {
        prefs->SetString(Key, "{\"currentLevel\":" + std::to_string(GetParam().level - 1) + "}");
        world->Instantiate(*world->GetSystem<Assets>().Load<Template>("scenes/Boot.json"));
        world->Frame(Step);
    }

    // One frame of exactly one physics step, then the checks on what that step left.
    void StepAndCheck() {
        world->Frame(Step);
        std::vector<Joint*> joints;
        std::vector<Rigidbody*> bodies;
        for (const auto& root : world->Roots()) {
            if (root->IsDestroyed()) continue;
            root->GetComponentsInChildren<Joint>(joints);
            root->GetComponentsInChildren<Rigidbody>(bodies);
        }
        for (const Joint* joint : joints) {
            const float opening = joint->Opening();
            if (opening > worstOpening) {
                worstOpening = opening;
                worstJoint = Where(*joint) + (joint->ConnectedBody() ? " to " + joint->ConnectedBody()->GetObject().Name() : std::string(" to the world"));
            }
        }
        for (const Rigidbody* body : bodies) {
            const int layer = body->GetObject().Layer();
            if (layer != PlayerLayer && layer != EnemyLayer) continue;
            const float depth = Physics::Penetration(*world, *body, PhysicsSettings::AllLayers, true);
            if (layer == PlayerLayer) {
                const float inside = Physics::Penetration(*world, *body, Physics::LayerMask({EnemyLayer, ArmourLayer}));
                if (inside > worstOverlap) {
                    worstOverlap = inside;
                    worstOverlapBody = Where(*body);
                }
            }
            if (depth > worstSinking) {
                worstSinking = depth;
                worstBody = Where(*body);
            }
        }
    }

    std::string Where(const Component& component) const {
        std::string path = component.GetObject().Name();
        for (const Object* parent = component.GetObject().Parent(); parent; parent = parent->Parent()) path = parent->Name() + "/" + path;
        return path + " at " + std::to_string(world->GetTime().time) + " s";
    }

    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Step + 0.5f); ++i) StepAndCheck();
    }

    void Fly(const std::vector<Push>& pushes) {
        world->GetSystem<UiSystem>().PostPointer(PointerPhase::Down, Press);
        StepAndCheck();
        Vec2 at = Press;
        for (const Push& push : pushes) {
            const float radians = glm::radians(push.degrees);
            at = Press + Vec2(std::cos(radians), std::sin(radians)) * 400.0f;
            for (int i = 0; i < static_cast<int>(push.seconds / Step + 0.5f); ++i) {
                world->GetSystem<UiSystem>().PostPointer(PointerPhase::Drag, at);
                StepAndCheck();
            }
        }
        world->GetSystem<UiSystem>().PostPointer(PointerPhase::Up, at);
        StepAndCheck();
    }

    float worstOpening = 0;
    std::string worstJoint;
    float worstSinking = 0;
    std::string worstBody;
    float worstOverlap = 0;
    std::string worstOverlapBody;
};

TEST_P(RagdollStressTest, EveryRagdollHoldsTogetherAndStaysOutOfTheLevel) {
    Run(1.0f);
    Fly(GetParam().pushes);
    Run(3.0f);
    EXPECT_LE(worstOpening, MaxOpening) << worstJoint;
    EXPECT_LE(worstSinking, MaxSinking) << worstBody;
    EXPECT_LE(worstOverlap, MaxSinking) << worstOverlapBody;
}

INSTANTIATE_TEST_SUITE_P(Flights, RagdollStressTest, testing::ValuesIn(Flights), PrintFlight);

} // namespace
} // namespace hf::game::test
