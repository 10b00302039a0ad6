/*
 * Builds level records through the constructor and reads each value back through its accessor,
 * over a small table that covers four results.
 */
#include "game/Data/LevelData.h"

#include <gtest/gtest.h>

namespace hf::game {
namespace {

// The constructor takes the type before the progress, unlike the field order.
TEST(LevelDataTest, ReadsBackEachValueGivenAndIsNeverRandom) {
    // Index and level count are both ints, so each case gives them different values; swapped
    // arguments would compile but fail here.
    struct Case {
        int index;
        int levelCount;
        float progress;
        LevelData::LevelResult result;
    };
    const Case cases[] = {
        {3, 17, 0.0f, LevelData::LevelResult::Undefined},
        {7, 2, 100.0f, LevelData::LevelResult::Win},
        {1, 40, 0.0f, LevelData::LevelResult::Lose},
        {5, 9, 100.0f, LevelData::LevelResult::Leave},
    };
    for (const Case& c : cases) {
        const LevelData data(c.index, c.levelCount, LevelData::LevelType::normal, c.progress, c.result);
        EXPECT_EQ(data.Index(), c.index);
        EXPECT_EQ(data.LevelCount(), c.levelCount);
        // Exact equality is fine for this float because the value is stored without arithmetic.
        EXPECT_EQ(data.CurrentProgress(), c.progress);
        EXPECT_EQ(data._LevelResult(), c.result);
        EXPECT_EQ(data._LevelType(), LevelData::LevelType::normal);
        EXPECT_FALSE(data.IsRandomLevel());
    }
}

} // namespace
} // namespace hf::game
