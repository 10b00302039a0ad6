// A killed enemy goes limp and falls: in the shipped replay of every level with a door
// (which opens only once every enemy is dead), each enemy killed by the sword or a blast
// is down within a second of game time after its death, never left balancing on
// straight legs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/Enemies/BaseEnemy.h"
#include "game/Managers/GameManager.h"
#include "support/LevelRun.h"
#include "support/TempDirectory.h"

namespace hf::test {
namespace {

constexpr float SecondsToFall = 1.0f;
constexpr float DownTilt = 45;     // degrees of the torso from upright
constexpr float DownDrop = 0.5f;   // or metres the torso came down

struct Death {
    Ref<game::BaseEnemy> enemy;  // a weak handle: a destroyed enemy's address may be reused
    float time = 0;
    float torsoHeight = 0;
    bool judged = false;
};

const Rigidbody* Torso(const game::BaseEnemy& enemy) {
    for (const Ref<Rigidbody>& body : enemy.Bodies())
        if (body && body->GetObject().Name() == "Spine") return body.Get();
    return nullptr;
}

float TiltDegrees(const Rigidbody& body) {
    const Vec3 up = body.GetTransform().Rotation() * Vec3(0, 1, 0);
    return glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
}

std::vector<game::BaseEnemy*> LevelEnemies() {
    std::vector<game::BaseEnemy*> enemies;
    if (auto manager = game::GameManager::Instance(); manager && manager->LevelObject())
        manager->LevelObject()->GetComponentsInChildren(enemies);
    return enemies;
}

class CorpseTest : public ::testing::TestWithParam<int> {};

TEST_P(CorpseTest, EveryKilledEnemyIsDownWithinASecond) {
    const int level = GetParam();
    TempDirectory data;
    LevelRunOptions options;
    options.level = level;
    options.dataDir = data.Path();
    options.inputScript = ShippedReplay(level);
    std::vector<Death> deaths;
    // The enemy's death, first seen now.
    const auto deathOf = [&](game::BaseEnemy* enemy, float now, float height) -> Death& {
        for (Death& death : deaths)
            if (death.enemy.Get() == enemy) return death;
        return deaths.emplace_back(Death{enemy, now, height});
    };
    options.afterFrame = [&](int) {
        for (game::BaseEnemy* enemy : LevelEnemies()) {
            const Rigidbody* torso = Torso(*enemy);
            if (!enemy->isDead || !torso) continue;
            const float now = enemy->GetTime().time;
            const float height = torso->GetTransform().Position().y;
            Death& death = deathOf(enemy, now, height);
            if (death.judged) continue;
            const bool down = TiltDegrees(*torso) > DownTilt || death.torsoHeight - height > DownDrop;
            if (!down && now - death.time < SecondsToFall) continue;
            death.judged = true;
            EXPECT_TRUE(down) << enemy->GetObject().Name() << " killed at " << death.time << " s still stands " << SecondsToFall
                              << " s later, its torso tilted " << TiltDegrees(*torso) << " degrees";
        }
    };
    RunLevel(options);
    EXPECT_FALSE(deaths.empty()) << "the replay opened the door without a kill";
}

std::vector<int> LevelsWithADoor() {
    std::vector<int> levels;
    for (int level = 1; level <= ShippedLevelCount(); ++level)
        if (!HasSimpleFinish(level)) levels.push_back(level);
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Levels, CorpseTest, ::testing::ValuesIn(LevelsWithADoor()), ::testing::PrintToStringParamName());

} // namespace
} // namespace hf::test
