// The hero's own health bar, standing and in hard flights through the pointer: it floats
// centred above his head, as an enemy's does, and keeps clear of the hand that holds the
// sword and of the hilt in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/Enemies/HealthBar.h"
#include "support/BootFixture.h"
#include "engine/physics/HingeJoint.h"
#include "engine/ui/RectTransform.h"

namespace hf::game::test {
namespace {

constexpr float HeadRadius = 0.11f;
constexpr float HandRadius = 0.045f;
constexpr float HiltLength = 0.3f;  // up the sword from the hand, past the guard of every weapon

class HeroHealthBarTest : public BootFixture {
protected:
    HeroHealthBarTest() : BootFixture(PointerFlights) {}
    void SetUp() override {
        BootAtLevel(1);
        Seconds(1.0f);
    }

    void AfterStep() override {
        ++steps;
        RectTransform& bar = *Hero().healthBar->GetObject().GetComponent<RectTransform>();
        Vec2 low(1e9f), high(-1e9f);
        for (const Vec3& corner : bar.WorldCorners()) {
            low = glm::min(low, Vec2(corner));
            high = glm::max(high, Vec2(corner));
        }
        const Vec3 head = Hero().GetObject().FindChild("Head")->GetTransform().Position();
        worstOffCentre = std::max(worstOffCentre, std::abs((low.x + high.x) * 0.5f - head.x));
        lowestGap = std::min(lowestGap, low.y - (head.y + HeadRadius));

        const HingeJoint& grip = *Hero().weaponJoint;
        const Vec3 hand = Vec3(grip.GetTransform().LocalToWorld() * Vec4(grip.anchor, 1));
        const Vec3 up = Sword().GetTransform().Up();
        for (int i = 0; i <= 10; ++i) {
            const Vec2 point = Vec2(hand + up * (HiltLength * static_cast<float>(i) / 10));
            const Vec2 outside = glm::max(glm::max(low - point, point - high), Vec2(0));
            if (glm::length(outside) < HandRadius) {
                ++acrossHilt;
                break;
            }
        }
    }

    int steps = 0;
    int acrossHilt = 0;
    float worstOffCentre = 0;
    float lowestGap = 1e9f;
};

TEST_F(HeroHealthBarTest, FloatsCentredAboveTheHeadClearOfHandAndHilt) {
    Seconds(0.5f);
    EXPECT_EQ(acrossHilt, 0) << "standing, the raised hand and the hilt stay clear";
    const std::vector<std::vector<Push>> flights = {
        {{0, 1.5f}},  {{180, 1.5f}}, {{45, 1.5f}},  {{135, 1.2f}},
        {{90, 1.0f}}, {{200, 1.0f}}, {{0, 0.2f}, {180, 0.2f}, {0, 0.2f}, {180, 0.2f}, {90, 0.2f}, {270, 0.2f}},
    };
    for (const std::vector<Push>& flight : flights) {
        Fly(flight);
        Seconds(1.0f);
    }
    EXPECT_LT(worstOffCentre, 0.02f) << "beside the head";
    EXPECT_GT(lowestGap, 0.02f) << "on the head";
    EXPECT_LE(acrossHilt, steps / 100) << "across the hand or the hilt in " << acrossHilt << " of " << steps << " steps";
}

} // namespace
} // namespace hf::game::test
