/*
 * Exercises the player's record from first launch through changes, saves, damage and relaunch,
 * along with the per-level tallies kept beside it. CreateStore brings up a GameValues component,
 * which loads the record from the preferences; the static accessors then read and change it in
 * memory. The text under Key changes when an application notice such as a pause triggers a save,
 * so tests send one before looking at Stored(). Levels in the pool are shared objects in memory
 * but are stored as indices into the authored list.
 */
#include "game/Data/GameValues.h"

#include <limits>

#include "game/Configs/Weapons/WeaponDataConfig.h"
#include "game/Data/PlayerDataText.h"
#include "game/GameEvents.h"
#include "support/GameStateFixture.h"

namespace hf::game::test {
namespace {

// This is compared as a whole string, so the key order and the lack of spaces matter. The
// stored-counter test also edits it by searching for a key followed by :0.
constexpr const char* NewRecordText =
    "{\"currentLevel\":0,\"levelCount\":0,\"softCurrency\":0,\"alreadyRateUs\":false,\"sound\":true,"
    "\"vibration\":true,\"isRandomLevel\":false,\"currentEquipWeapon\":0,\"boughtWeapons\":[],\"levelConfigs\":[],"
    "\"selectedWeapon\":0}";

using GameValuesTest = GameStateFixture;

TEST_F(GameValuesTest, FirstLaunchWarnsOnceNamingTheKeyAndStartsANewRecord) {
    CreateStore();
    EXPECT_EQ(log.Count(LogLevel::Warning, Key), 1);
    EXPECT_EQ(GameValues::PlayerData(), PlayerData{});
    EXPECT_EQ(GameValues::GetCurrentLevel(), 0);
    EXPECT_TRUE(GameValues::Sound());
    EXPECT_TRUE(GameValues::GetVibrationSettings());
    EXPECT_EQ(GameValues::CurrentEquipWeapon(), WeaponType::DefaultSword);
    EXPECT_FALSE(prefs->HasKey(Key));  // loading alone writes nothing
}

TEST_F(GameValuesTest, SavePointsWriteTheWholeRecordAndOthersDoNot) {
    struct Notice {
        const char* name;
        // Lambdas that capture nothing convert to plain function pointers, which keeps the table
        // constant and simple.
        void (*send)(World&);
        bool saves;
    };
    const Notice notices[] = {
        {"pause", [](World& w) { w.SendApplicationPause(true); }, true},
        {"focus loss", [](World& w) { w.SendApplicationFocus(false); }, true},
        {"quit", [](World& w) { w.SendApplicationQuit(); }, true},
        {"resume", [](World& w) { w.SendApplicationPause(false); }, false},
        {"focus gained", [](World& w) { w.SendApplicationFocus(true); }, false},
    };
    CreateStore();
    for (const Notice& notice : notices) {
        // Emptying the preferences first makes the key's presence show whether this one notice
        // saved, whatever the previous one did.
        prefs->DeleteAll();
        notice.send(*world);
        EXPECT_EQ(prefs->HasKey(Key), notice.saves) << notice.name;
        if (notice.saves) {
            EXPECT_EQ(Stored(), NewRecordText) << notice.name;
        }
    }
}

TEST_F(GameValuesTest, AKillAfterAPauseKeepsTheRecordAsItWasAtThePause) {
    CreateStore();
    GameValues::AddCurrency(50);
    world->SendApplicationPause(true);
    const std::string atPause = Stored();

    // Neither the level advance, nor a reward, a setting, a weapon or the pool saves.
    GameEvents::IncreaseLevel.Raise();
    GameValues::AddCurrency(25);
    GameValues::SetSoundSettings(false);
    GameValues::AddWeapon("003");
    GameValues::GetLevelList().push_back(authored->levels[4]);
    EXPECT_EQ(Stored(), atPause);

    // The expectations below hold only if nothing is saved on the way out: a save here would bring
    // back level 1 and 50 + 25 = 75 coins.
    Relaunch(false);
    EXPECT_EQ(GameValues::GetCurrentLevel(), 0);
    EXPECT_EQ(GameValues::GetCurrency(), 50);
    EXPECT_TRUE(GameValues::Sound());
    EXPECT_TRUE(GameValues::BoughtWeapons().empty());
    EXPECT_TRUE(GameValues::GetLevelList().empty());
}

TEST_F(GameValuesTest, ARelaunchGivesBackTheRecordWithThePoolsVeryLevels) {
    CreateStore();
    // The setter takes a level number counted from 1 and stores the index, so 9 is saved as 8
    // below.
    GameValues::SetCurrentLevel(9);
    GameValues::SetLevelCount(12);
    GameValues::AddCurrency(345);
    GameValues::AlreadyRateUs();
    GameValues::SetSoundSettings(false);
    GameValues::SetVibrationSettings(false);
    GameValues::SetRandomLevel(true);
    auto axe = std::make_shared<WeaponDataConfig>();
    axe->weaponType = WeaponType::Chainsaw;
    GameValues::SetCurrentEquipWeapon(axe);
    // The ids are added out of numeric order, and the pool below is shuffled too, to show that
    // both lists keep their order through the text.
    GameValues::AddWeapon("005");
    GameValues::AddWeapon("002");
    GameValues::GetLevelList() = {authored->levels[6], authored->levels[3], authored->levels[5]};
    GameValues::SetCurrentWeapon(4);
    const PlayerData before = GameValues::PlayerData();

    Relaunch();
    EXPECT_EQ(GameValues::PlayerData(), before);  // pool compared by identity
    // The stored index 6 must resolve to the authored object itself, not to an equal copy.
    EXPECT_EQ(GameValues::GetLevelList()[0], authored->levels[6]);
    EXPECT_EQ(Stored(),
              "{\"currentLevel\":8,\"levelCount\":12,\"softCurrency\":345,\"alreadyRateUs\":true,\"sound\":false,"
              "\"vibration\":false,\"isRandomLevel\":true,\"currentEquipWeapon\":4,\"boughtWeapons\":[\"005\",\"002\"],"
              "\"levelConfigs\":[6,3,5],\"selectedWeapon\":4}");
}

TEST_F(GameValuesTest, AStoredTextThatIsNotTakenAsItIsIsKeptAsideAndTheRecordIsComplete) {
    struct Case {
        const char* why;
        const char* stored;
        PlayerData expected;
    };
    // Each expected record is a default one plus the fields that can still be read. In the last
    // case the level is a string and falls back to 0, the numeric weapon id is dropped, and the
    // sound setting survives.
    PlayerData levelFive;
    levelFive.currentLevel = 5;
    PlayerData rich;
    rich.softCurrency = 70;
    rich.boughtWeapons = {"001"};
    PlayerData silent;
    silent.sound = false;
    const Case cases[] = {
        {"cannot be parsed", "{\"currentLevel\":5,", PlayerData{}},
        {"lacks keys", "{\"currentLevel\":5}", levelFive},
        {"unknown keys", "{\"softCurrency\":70,\"boughtWeapons\":[\"001\"],\"gems\":3}", rich},
        {"wrong kinds", "{\"sound\":false,\"currentLevel\":\"5\",\"boughtWeapons\":[1]}", silent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        prefs->DeleteAll();
        prefs->SetString(Key, c.stored);
        // Counting relative to this number keeps the check independent of copies left by earlier
        // cases.
        const std::size_t kept = prefs->KeptAside().size();
        CreateStore();
        EXPECT_EQ(GameValues::PlayerData(), c.expected);
        ASSERT_EQ(prefs->KeptAside().size(), kept + 1);
        EXPECT_EQ(prefs->KeptAside().back(), std::make_pair(std::string(Key), std::string(c.stored)));

        // The copy is outside the store: the next save holds the repaired record alone.
        world->SendApplicationPause(true);
        EXPECT_EQ(prefs->Values().size(), 1u);
        EXPECT_EQ(Stored(), PlayerDataText::Write(c.expected, authored.get()));
    }
}

TEST_F(GameValuesTest, EarlierDamagedCopiesAreNotOverwritten) {
    prefs->SetString(Key, "first");
    CreateStore();
    prefs->SetString(Key, "second");
    // Loading again on the same store must add a second copy after the first, oldest first.
    GameValues::LoadPlayerData();
    ASSERT_EQ(prefs->KeptAside().size(), 2u);
    EXPECT_EQ(prefs->KeptAside()[0].second, "first");
    EXPECT_EQ(prefs->KeptAside()[1].second, "second");
}

TEST_F(GameValuesTest, StoredValuesOutOfRangeAreResetWithAWarning) {
    // Index 7 is just past the authored list and -1 lies before it; both are dropped while 3 and 4
    // keep their order. Weapon type 6 and the negative counters fall back to their defaults, and
    // the repeated weapon id is kept once.
    prefs->SetString(Key, "{\"currentLevel\":-3,\"levelCount\":-1,\"softCurrency\":-20,\"alreadyRateUs\":false,"
                          "\"sound\":true,\"vibration\":true,\"isRandomLevel\":false,\"currentEquipWeapon\":6,"
                          "\"boughtWeapons\":[\"001\",\"001\"],\"levelConfigs\":[3,7,-1,4],\"selectedWeapon\":-1}");
    CreateStore();
    const PlayerData& data = GameValues::PlayerData();
    EXPECT_EQ(data.currentLevel, 0);
    EXPECT_EQ(data.levelCount, 0);
    EXPECT_EQ(data.softCurrency, -20);  // a negative wallet is reachable through AddCurrency
    EXPECT_EQ(data.currentEquipWeapon, WeaponType::DefaultSword);
    EXPECT_EQ(data.selectedWeapon, 0);
    EXPECT_EQ(data.boughtWeapons, std::vector<std::string>{"001"});
    EXPECT_EQ(data.levelConfigs, (GameValues::LevelList{authored->levels[3], authored->levels[4]}));
    for (const char* key : {"currentLevel", "levelCount", "currentEquipWeapon", "selectedWeapon", "boughtWeapons"})
        EXPECT_EQ(log.Count(LogLevel::Warning, key), 1) << key;
    // Each dropped pool entry warns for itself, which is why levelConfigs is absent from the loop
    // above.
    EXPECT_EQ(log.Count(LogLevel::Warning, "names no authored level"), 2);
    // However many fields were repaired, the text is set aside once.
    EXPECT_EQ(prefs->KeptAside().size(), 1u);
}

TEST_F(GameValuesTest, APoolEntryOutsideTheAuthoredListIsNotSaved) {
    CreateStore();
    // The second level is a new object that has no index in the authored list, so there is nothing
    // to write for it; the save goes on with the rest.
    GameValues::GetLevelList() = {authored->levels[4], std::make_shared<LevelConfig>()};
    world->SendApplicationPause(true);
    EXPECT_NE(Stored().find("\"levelConfigs\":[4]"), std::string::npos);
    EXPECT_EQ(log.Count(LogLevel::Warning, "not in the authored level list"), 1);
}

TEST_F(GameValuesTest, TheLevelAdvancesOncePerPlayedLevel) {
    CreateStore();
    GameEvents::IncreaseLevel.Raise();
    // A second raise for the same level is ignored. Either RefreshLevel or RestartSameLevel lets
    // the next raise count again, so seven events in this test give three advances.
    GameEvents::IncreaseLevel.Raise();
    EXPECT_EQ(GameValues::GetCurrentLevel(), 1);
    GameEvents::RefreshLevel.Raise();
    GameEvents::IncreaseLevel.Raise();
    EXPECT_EQ(GameValues::GetCurrentLevel(), 2);
    GameEvents::RestartSameLevel.Raise();
    GameEvents::IncreaseLevel.Raise();
    GameEvents::IncreaseLevel.Raise();
    EXPECT_EQ(GameValues::GetCurrentLevel(), 3);
}

TEST_F(GameValuesTest, CountersStopAtTheirLimitInsteadOfOverflowing) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    CreateStore();
    GameValues::SetCurrentLevel(Max);  // the highest level there is: its 0-based index is the counter's limit
    // The number 2147483647 becomes index 2147483646, one below the largest int, which leaves room
    // to show the index as a number counted from 1.
    EXPECT_EQ(GameValues::GetCurrentLevel(), PlayerData::MaxCount);
    GameEvents::IncreaseLevel.Raise();
    EXPECT_EQ(GameValues::GetCurrentLevel(), PlayerData::MaxCount);

    // Sums past either end stop there: Max - 2 + 5 gives Max. Max + Min fits and must come out
    // exactly as -1, so an amount of Min cannot simply be negated.
    const struct {
        int wallet, amount, expected;
    } wallet[] = {{Max - 2, 5, Max}, {Max, Max, Max}, {Min + 2, -5, Min}, {Max, Min, -1}, {10, -3, 7}};
    for (const auto& c : wallet) {
        // The wallet is brought to zero first because the subtraction on the next line could
        // overflow: going straight from Max to Min + 2 does not fit in an int.
        GameValues::DecreaseCurrency(GameValues::GetCurrency());
        GameValues::AddCurrency(c.wallet - GameValues::GetCurrency());
        ASSERT_EQ(GameValues::GetCurrency(), c.wallet);
        GameValues::AddCurrency(c.amount);
        EXPECT_EQ(GameValues::GetCurrency(), c.expected) << c.wallet << " + " << c.amount;
    }
}

// The reader takes no counter past what the game can count on from it.
TEST_F(GameValuesTest, StoredCountersPastTheirLimitAreRefused) {
    const struct {
        const char* key;
        // Wider than int so that 4294967296 can be written. That value cut to 32 bits would be 0,
        // the same as the fallback, so only the warning count shows that it was refused rather
        // than truncated.
        long long stored;
        int expected;
    } cases[] = {
        {"currentLevel", 2147483647, 0},
        {"currentLevel", 2147483646, 2147483646},
        {"levelCount", 2147483647, 0},
        {"levelCount", 2147483646, 2147483646},
        {"levelCount", 4294967296, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        std::string text = NewRecordText;
        const std::string field = std::string("\"") + c.key + "\":0";
        // The search must find the field, which holds because both counters are 0 in the template
        // text.
        text.replace(text.find(field), field.size(), std::string("\"") + c.key + "\":" + std::to_string(c.stored));
        prefs->DeleteAll();
        prefs->SetString(Key, text);
        // Without this, the warnings of earlier cases would add to the count below.
        log.Clear();
        CreateStore();
        const PlayerData& data = GameValues::PlayerData();
        EXPECT_EQ(std::string(c.key) == "currentLevel" ? data.currentLevel : data.levelCount, c.expected);
        // An expected value of 0 marks a refused counter, since no case stores a plain 0.
        EXPECT_EQ(log.Count(LogLevel::Warning, c.key), c.expected == 0 ? 1 : 0);
    }
}

TEST_F(GameValuesTest, TheStoreListensOnlyWhileEnabledAndOnce) {
    GameValues& store = CreateStore();
    // Disabling must remove all three handlers. GameEvents is reached without an object, so a
    // handler left behind would still run and the raise below would advance the level.
    store.SetEnabled(false);
    EXPECT_FALSE(GameEvents::IncreaseLevel.HasHandlers());
    EXPECT_FALSE(GameEvents::RefreshLevel.HasHandlers());
    EXPECT_FALSE(GameEvents::RestartSameLevel.HasHandlers());
    GameEvents::IncreaseLevel.Raise();
    EXPECT_EQ(GameValues::GetCurrentLevel(), 0);

    store.SetEnabled(true);
    // Exactly one handler each after enabling again: a doubled RefreshLevel or IncreaseLevel
    // subscription would show as 2.
    EXPECT_EQ(GameEvents::IncreaseLevel.HandlerCount(), 1u);
    EXPECT_EQ(GameEvents::RefreshLevel.HandlerCount(), 1u);
    EXPECT_EQ(GameEvents::RestartSameLevel.HandlerCount(), 1u);
}

TEST_F(GameValuesTest, CheckIsWeaponBoughtIsTrueForAWeaponNotOwned) {
    CreateStore();
    // The result reads opposite to the name: true means the weapon is not in the bought list.
    // Callers must treat false as "already owned". The number 3 stands for the id "003".
    EXPECT_TRUE(GameValues::CheckIsWeaponBought(3));
    GameValues::AddWeapon("002");
    GameValues::AddWeapon("003");
    GameValues::AddWeapon("003");
    EXPECT_EQ(GameValues::BoughtWeapons(), (std::vector<std::string>{"002", "003"}));
    // Cleared so that the single line expected below can only come from the next call.
    log.Clear();
    EXPECT_FALSE(GameValues::CheckIsWeaponBought(3));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Weapon 3 Is Bought");
    EXPECT_TRUE(GameValues::CheckIsWeaponBought(1));

    GameValues::SetWeaponFromBooster(1);  // model 1 is weapon 002, owned
    EXPECT_EQ(GameValues::DoubleCheck(), 2);
    EXPECT_FALSE(GameValues::CheckIsWeaponGotFromReward());
}

TEST_F(GameValuesTest, TheWalletOnlyPaysWhatItHolds) {
    CreateStore();
    GameValues::AddCurrency(99);
    // A price above the balance is refused whole: 99 stays 99 instead of dropping to 0.
    GameValues::DecreaseCurrency(100);
    EXPECT_EQ(GameValues::GetCurrency(), 99);
    GameValues::DecreaseCurrency(99);
    EXPECT_EQ(GameValues::GetCurrency(), 0);
    // AddCurrency makes no such check, so a negative amount can take the wallet below zero.
    GameValues::AddCurrency(-5);
    EXPECT_EQ(GameValues::GetCurrency(), -5);
}

TEST_F(GameValuesTest, LevelNumbersAndWeaponModelsOutsideTheirRangeAreRefused) {
    GameValues& store = CreateStore();
    GameValues::SetCurrentLevel(1);
    EXPECT_EQ(GameValues::GetCurrentLevel(), 0);
    // At index 0 there is no lower level, and the counter stays put without a "does not exist"
    // warning.
    store.DecreaseLevel();
    EXPECT_EQ(GameValues::GetCurrentLevel(), 0);
    // Number 16 is stored as 15 and one decrease makes it 14; the number 0 that follows is refused
    // and leaves 14 in place.
    GameValues::SetCurrentLevel(16);
    store.DecreaseLevel();
    GameValues::SetCurrentLevel(0);
    EXPECT_EQ(GameValues::GetCurrentLevel(), 14);
    GameValues::SetCurrentWeapon(5);
    GameValues::SetCurrentWeapon(6);
    GameValues::SetCurrentWeapon(-1);
    EXPECT_EQ(GameValues::GetSelectedWeapon(), 5);
    // The three refusals are level 0, weapon 6 and weapon -1.
    EXPECT_EQ(log.Count(LogLevel::Warning, "does not exist"), 3);
}

TEST_F(GameValuesTest, RatingReasonsCarryTheStoredLevel) {
    CreateStore();
    EXPECT_EQ(GameValues::GetRateUsReason(), "finish_periodic_level_");
    // The reason ends with the stored index, so level number 15 gives the suffix 14.
    GameValues::SetCurrentLevel(15);
    GameValues::RateUsFinish("finish_periodic_level_");
    EXPECT_EQ(GameValues::showReason, "finish_periodic_level_14");
    GameValues::RateUsByPlayer();
    EXPECT_EQ(GameValues::showReason, "by_player");
    EXPECT_FALSE(GameValues::AlreadyRated());
    GameValues::AlreadyRateUs();
    EXPECT_TRUE(GameValues::AlreadyRated());
}

TEST_F(GameValuesTest, EquippingFollowsTheConfigAndIgnoresNone) {
    CreateStore();
    auto jedi = std::make_shared<WeaponDataConfig>();
    jedi->weaponType = WeaponType::JediSword;
    GameValues::SetCurrentEquipWeapon(jedi);
    // A null config leaves both the equipped type and the remembered config as they were.
    GameValues::SetCurrentEquipWeapon(nullptr);
    EXPECT_EQ(GameValues::CurrentEquipWeapon(), WeaponType::JediSword);
    EXPECT_EQ(GameValues::CurrentEquipWeaponConfig, jedi);
}

TEST_F(GameValuesTest, ResetLevelValuesClearsOnlyTheTallies) {
    CreateStore();
    GameValues::softCurrency = GameValues::headShotReward = GameValues::kills = 3;
    GameValues::headshots = GameValues::bosses = GameValues::bossesReward = 4;
    // These flags and the booster weapon outlive the reset, so code that starts a level cannot
    // count on ResetLevelValues to clear them.
    GameValues::gotWeaponFromBooster = GameValues::alreadyIncreasedLevel = GameValues::finished = true;
    GameValues::weaponFromBooster = 2;
    GameValues::ResetLevelValues();
    EXPECT_EQ(GameValues::softCurrency + GameValues::headShotReward + GameValues::kills + GameValues::headshots +
                  GameValues::bosses + GameValues::bossesReward,
              0);
    EXPECT_TRUE(GameValues::gotWeaponFromBooster && GameValues::alreadyIncreasedLevel && GameValues::finished);
    EXPECT_EQ(GameValues::weaponFromBooster, 2);
}

TEST_F(GameValuesTest, RefreshLevelListTakesTheGivenPool) {
    CreateStore();
    GameValues::LevelList& pool = GameValues::GetLevelList();
    pool.push_back(authored->levels[3]);
    // The argument here is the very list being assigned to. Emptying the target before copying
    // would lose the pool.
    GameValues::RefreshLevelList(pool);  // the record's own list: unchanged
    EXPECT_EQ(GameValues::LevelConfigs(), GameValues::LevelList{authored->levels[3]});
    GameValues::RefreshLevelList({authored->levels[5], authored->levels[4]});
    EXPECT_EQ(GameValues::LevelConfigs(), (GameValues::LevelList{authored->levels[5], authored->levels[4]}));
    // The list is replaced in place, so a reference taken earlier sees the new levels.
    EXPECT_EQ(&GameValues::GetLevelList(), &pool);
}

} // namespace
} // namespace hf::game::test
