// The hero pinned by a stuck sword, played through the pointer in the shipped boot scene
// and first level: flown hard into a wall or the ceiling, the blade sticks and holds;
// the hero hangs below it by his hand, in one piece, swings and comes to rest; the next
// touch pulls the sword out and he flies on with the sword standing in his hand again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/Player/RotateHipsForward.h"
#include "support/BootFixture.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

namespace hf::game::test {
namespace {

struct Pin {
    const char* name;
    float degrees;  // the push that flies the hero there, 0 = right, 90 = up
};

void PrintTo(const Pin& pin, std::ostream* out) { *out << pin.name; }

class StuckSwordTest : public BootFixture, public testing::WithParamInterface<Pin> {
protected:
    StuckSwordTest() : BootFixture(PointerFlights) {}
    static constexpr float MaxGripOpening = 0.02f;

    void SetUp() override {
        Boot();
        Seconds(1.0f);
    }

    HingeJoint& Grip() const { return *Hero().weaponJoint; }
    Rigidbody& Hips() const { return *Hero().rotateHips->rb; }

    void AfterStep() override { worstGrip = std::max(worstGrip, Grip().Opening()); }

    float worstGrip = 0;
};

TEST_P(StuckSwordTest, TheHeroHangsFromTheStuckSwordByHisHandAndComesToRest) {
    Fly({{GetParam().degrees, 1.2f}});
    ASSERT_TRUE(Sword().collided) << "the blade did not stick";
    ASSERT_TRUE(Sword().Rb().IsKinematic());
    const Vec3 stuckAt = Sword().Rb().Position();
    float widestTurn = 0;
    for (int i = 0; i < 250; ++i) {
        Frames(1);
        widestTurn = std::max(widestTurn, std::abs(Grip().Angle()));
    }
    EXPECT_EQ(Sword().Rb().Position(), stuckAt) << "a stuck sword does not move";
    EXPECT_LE(worstGrip, MaxGripOpening) << "the hand left the hilt";
    const Vec3 hips = Hips().Position();
    const Vec3 hand = Grip().GetTransform().Position();
    EXPECT_LT(std::abs(hips.x - hand.x), 0.25f) << "he hangs straight below his hand, not held out stiff";
    EXPECT_LT(hips.y, hand.y - 0.7f);
    EXPECT_LT(glm::length(Hips().Velocity()), 0.1f) << "the swing dies out within five seconds";
    if (GetParam().degrees != 90) {
        EXPECT_GT(widestTurn, Grip().maxAngle + 10) << "against a wall the hand turns on the hilt past the free sword's limits";
    }

    // The next touch pulls the blade out; the sword stands in the hand again.
    Fly({{0, 1.0f}});
    EXPECT_FALSE(Sword().collided);
    EXPECT_FALSE(Sword().Rb().IsKinematic());
    EXPECT_TRUE(Grip().useLimits);
    EXPECT_LE(std::abs(Grip().Angle()), Grip().maxAngle + 2) << "the grip's limits hold again in flight";
    EXPECT_LE(worstGrip, MaxGripOpening);
}

const Pin Pins[] = {{"LeftWall", 170}, {"Ceiling", 90}, {"TopLeftCorner", 135}};

INSTANTIATE_TEST_SUITE_P(Pins, StuckSwordTest, testing::ValuesIn(Pins),
                         [](const testing::TestParamInfo<Pin>& info) { return std::string(info.param.name); });

} // namespace
} // namespace hf::game::test
