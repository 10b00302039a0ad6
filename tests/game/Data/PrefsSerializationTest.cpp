/*
 * Checks the small layer that keeps the record's text under one preferences key.
 */
#include "game/Data/PrefsSerialization.h"

#include "support/GameStateFixture.h"

namespace hf::game::test {
namespace {

using PrefsSerializationTest = GameStateFixture;

TEST_F(PrefsSerializationTest, ClearErasesEveryPreferenceAndFlushes) {
    PrefsSerialization serialization(world->GetSystem<Platform>());
    serialization.Save("{\"currentLevel\":4}");
    prefs->SetString("other", "x");
    EXPECT_EQ(serialization.Load(), "{\"currentLevel\":4}");
    EXPECT_EQ(prefs->FlushCount(), 0);  // saving leaves persistence to the store

    serialization.Clear();
    // Clearing is not limited to the record: the unrelated "other" key goes too.
    EXPECT_TRUE(prefs->Values().empty());
    EXPECT_EQ(prefs->FlushCount(), 1);
    log.Clear();
    // With nothing stored, loading gives an empty text and one warning naming the key.
    EXPECT_EQ(serialization.Load(), "");
    EXPECT_EQ(log.Count(LogLevel::Warning, Key), 1);
}

TEST_F(PrefsSerializationTest, UsesTheStoreInstalledNow) {
    PrefsSerialization serialization(world->GetSystem<Platform>());
    // Swapping the preferences after construction shows that they are looked up when saving, not
    // remembered.
    Install(std::make_unique<MemoryPreferences>());
    serialization.Save("text");
    EXPECT_EQ(Stored(), "text");
}

} // namespace
} // namespace hf::game::test
