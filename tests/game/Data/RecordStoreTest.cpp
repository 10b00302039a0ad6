/*
 * Runs damaged records of several hundred kilobytes through preferences on disk. The damaged text
 * must end up in a file of its own, and the store must still be able to save the repaired record
 * afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/World.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/Platform.h"
#include "game/Data/PrefsSerialization.h"
#include "game/Data/GameValues.h"
#include "support/CaseName.h"
#include "support/ContentFolder.h"

namespace hf::game {
namespace {

constexpr const char* Key = PrefsSerialization::KeyToData;

// Seven-digit ids give a predictable size: ten bytes each with quotes and comma, so 60000 take
// about 600 kB. OwnedIds(2) yields "1000000","1000001".
std::string OwnedIds(int count) {
    std::string ids;
    for (int i = 0; i < count; ++i) ids += (i ? ",\"" : "\"") + std::to_string(1000000 + i) + "\"";
    return ids;
}

// A stored record that is not taken as it is, in a store near its cap.
struct Damaged {
    std::string name;
    std::string record;
    std::size_t owned;  // ids the repaired record keeps
};

class RecordStoreTest : public ::testing::TestWithParam<Damaged> {
protected:
    // Binary mode keeps the bytes as they are, so the copy can be compared exactly.
    std::string Read(const std::filesystem::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::filesystem::path> KeptAside() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(data.Root()))
            if (entry.path().filename().string().starts_with(std::string("prefs.json.") + Key + ".damaged-"))
                files.push_back(entry.path());
        return files;
    }

    test::ContentFolder data;
};

TEST_P(RecordStoreTest, TheDamagedCopyGoesBesideTheStoreWhichSavesTheRepairedRecordAgain) {
    {
        // The inner scope ends this store before the world opens the same folder.
        FilePreferences store(data.Root());
        store.SetString(Key, GetParam().record);
        ASSERT_TRUE(store.Saved());
    }
    World world;
    Platform& platform = world.GetSystem<Platform>();
    // The folder must be set before GameValues is added, because adding it already loads the
    // record.
    platform.SetDataDirectory(data.Root());
    world.CreateObject("GameState").AddComponent<GameValues>();
    EXPECT_EQ(GameValues::PlayerData().boughtWeapons.size(), GetParam().owned);
    GameValues::AddCurrency(5);
    world.SendApplicationPause(true);
    EXPECT_TRUE(platform.GetPreferences().Saved());

    const auto kept = KeptAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Read(kept[0]), GetParam().record);
    // A fresh store reads from disk, so it shows what was really written, not what the first one
    // held in memory.
    FilePreferences again(data.Root());
    // None of the records has a currency field, so the total is the default 0 plus 5.
    EXPECT_THAT(again.GetString(Key), testing::HasSubstr("\"softCurrency\":5"));
    EXPECT_FALSE(again.HasKey(std::string(Key) + ".damaged"));
}

// In the first case the extra id repeats the first one, so 60000 remain; in the second, half of
// the 50000 entries go.
INSTANTIATE_TEST_SUITE_P(
    NearTheCap, RecordStoreTest,
    testing::Values(Damaged{"sixty thousand ids and a duplicate",
                            R"({"boughtWeapons":[)" + OwnedIds(60000) + R"(,"1000000"]})", 60000},
                    Damaged{"every id twice", R"({"boughtWeapons":[)" + OwnedIds(25000) + "," + OwnedIds(25000) + "]}",
                            25000},
                    Damaged{"unknown keys", R"({"boughtWeapons":[)" + OwnedIds(50000) + R"(],"gems":3})", 50000}),
    test::CaseName());

} // namespace
} // namespace hf::game
