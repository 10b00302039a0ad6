// One level's road played headless through the pointer, as a finger would: the
// lobby over the first level, a press on the touch surface, a drag to the upper right
// for a second of flight, the release, the landing and the hero standing again.
#include <gtest/gtest.h>

#include "game/Creators/CharacterCreator.h"
#include "game/Managers/GameManager.h"
#include "game/Player/Player.h"
#include "game/Player/RotateHipsForward.h"
#include "game/Player/SwordController.h"
#include "support/BootFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/JoystickBase.h"

namespace hf::game::test {
namespace {

class LevelRoadTest : public BootFixture {
protected:
    LevelRoadTest() : BootFixture(BootedUi) {}
    static constexpr float Step = 0.02f;

    void Hold(PointerPhase phase, Vec2 at, float seconds) {
        const int frames = static_cast<int>(seconds / Step + 0.5f);
        for (int i = 0; i < frames; ++i) {
            world->GetSystem<UiSystem>().PostPointer(phase, at);
            world->Frame(Step);
        }
    }
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Step + 0.5f); ++i) world->Frame(Step);
    }
    Vec3 SwordPosition() const { return SwordController::Instance()->GetTransform().Position(); }
    bool Upright() const {
        return CharacterCreator::Current()->rotateHips->rb->Constraints() == RotateHipsForward::UprightConstraints;
    }
};

TEST_F(LevelRoadTest, PressDragFlyReleaseLandAndStandUp) {
    SwordController& sword = *SwordController::Instance();
    RunFor(2);  // the hero hangs still under the sword in the lobby
    ASSERT_TRUE(GameManager::Instance()->LevelObject());
    ASSERT_FALSE(sword.active);

    const Vec2 press{450, 900};
    const Vec2 direction = glm::normalize(Vec2(0.85f, 0.5f));
    const Vec2 beyondTheRim = press + direction * 400.0f;  // the background's radius is 190
    world->GetSystem<UiSystem>().PostPointer(PointerPhase::Down, press);
    world->Frame(Step);
    EXPECT_EQ(counter->raises, 1);
    EXPECT_TRUE(sword.active);

    const Vec3 before = SwordPosition();
    Hold(PointerPhase::Drag, beyondTheRim, 1.0f);
    // Each physics step sets the sword's velocity to moveSpeed along the finger's
    // direction; the hero hanging from it, held in his grip, has to be dragged up to
    // speed from rest and lags for a moment, then the sword flies at about moveSpeed.
    const Vec3 travelled = SwordPosition() - before;
    EXPECT_NEAR(travelled.z, 0, 0.05f);
    EXPECT_GT(glm::dot(glm::normalize(Vec2(travelled)), direction), 0.99f);
    EXPECT_GT(glm::length(Vec2(travelled)), 0.55f * sword.moveSpeed);
    const Vec3 velocity = sword.Rb().Velocity();
    EXPECT_GT(glm::dot(glm::normalize(Vec2(velocity)), direction), 0.99f);
    EXPECT_NEAR(glm::length(Vec2(velocity)), sword.moveSpeed, 0.1f * sword.moveSpeed);

    world->GetSystem<UiSystem>().PostPointer(PointerPhase::Up, beyondTheRim);
    world->Frame(Step);
    EXPECT_FALSE(sword.active);
    // The light sword drops with the hero, who lands and stands up again.
    const float released = SwordPosition().y;
    float lowest = released;
    bool stood = false;
    for (int frame = 0; frame < static_cast<int>(3.0f / Step) && !stood; ++frame) {
        world->Frame(Step);
        lowest = std::min(lowest, SwordPosition().y);
        stood = Upright();
    }
    EXPECT_FALSE(sword.collided) << "the blade stuck in the ceiling: the flight has to stay below it";
    EXPECT_LT(lowest, released - 0.05f);  // no longer driven: it sinks until the hero stands
    EXPECT_TRUE(stood);
    EXPECT_FALSE(CharacterCreator::Current()->isDead);
}

} // namespace
} // namespace hf::game::test
