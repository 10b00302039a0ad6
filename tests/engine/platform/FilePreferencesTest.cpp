/*
 * Runs a key-value text store against real temporary folders and checks what reaches the disk,
 * mostly by opening a second store on the same folder. A change is written at once, and a failed
 * write keeps the new value in memory and the old file on disk. Files that cannot be read as a
 * store are moved aside under a new name, and the store then starts empty. The later tests plant
 * links, devices and oversized files in the folder, and let two stores write to it at the same
 * time.
 */
#include "engine/platform/FilePreferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace hf {
namespace {

using test::TempDirectory;

// Each test gets its own empty folder and its own log capture, so exact counts of files and errors
// hold whatever ran before.
class FilePreferencesTest : public ::testing::Test {
protected:
    std::filesystem::path PrefsFile() const { return folder.Path() / "prefs.json"; }

    // Matches by prefix, since the part after the dash differs from one moved file to the next.
    std::vector<std::string> DamagedFiles() const {
        std::vector<std::string> damaged;
        for (const std::string& name : folder.Names())
            if (name.rfind("prefs.json.damaged-", 0) == 0) damaged.push_back(name);
        return damaged;
    }

    TempDirectory folder;
    test::LogCapture log;
};

TEST_F(FilePreferencesTest, EveryChangeIsOnDiskForTheNextStore) {
    {
        // This store is gone before the next one opens, so what the second reads can only have
        // come from the disk.
        FilePreferences prefs(folder.Path());
        prefs.SetString("record", "{\"currentLevel\":3}");
        prefs.SetString("gone", "x");
        prefs.SetString("kept", "ünïcode");
        prefs.DeleteKey("gone");
    }
    FilePreferences reopened(folder.Path());
    EXPECT_EQ(reopened.GetString("record"), "{\"currentLevel\":3}");
    EXPECT_EQ(reopened.GetString("kept"), "ünïcode");
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_EQ(reopened.GetString("gone", "fallback"), "fallback");

    reopened.DeleteAll();
    // The store that deleted everything is still open here, so the deletion must have been written
    // by the call itself and not on destruction.
    EXPECT_FALSE(FilePreferences(folder.Path()).HasKey("record"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(FilePreferencesTest, WritesThroughATemporaryFileLeavingOnlyTheStore) {
    FilePreferences prefs(folder.Path());
    prefs.SetString("a", "1");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"prefs.json"});
    EXPECT_EQ(TempDirectory::ReadText(PrefsFile()), "{\"a\":\"1\"}");

    // A temporary file left by a crash mid-write is neither read nor in the way.
    TempDirectory::WriteText(folder.Path() / "prefs.json.tmp", "{\"a\":\"half");
    // This leftover has the bare .tmp name with no process id in it. It is expected to survive
    // both the opening and the next save, unlike the leftovers that name a process which has
    // ended.
    FilePreferences afterCrash(folder.Path());
    EXPECT_EQ(afterCrash.GetString("a"), "1");
    afterCrash.SetString("b", "2");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"prefs.json", "prefs.json.tmp"}));
    EXPECT_EQ(TempDirectory::ReadText(PrefsFile()), "{\"a\":\"1\",\"b\":\"2\"}");
}

TEST_F(FilePreferencesTest, AWriteThatFailsLeavesTheOldFileWhole) {
    FilePreferences prefs(folder.Path());
    prefs.SetString("a", "1");
    // The value alone has MaxBytes characters, so the key, quotes and braces push the whole store
    // over the limit.
    prefs.SetString("a", std::string(FilePreferences::MaxBytes, 'x'));  // more than a store may hold
    EXPECT_EQ(log.Count(LogLevel::Error, "preferences not saved: the store would hold"), 1);
    EXPECT_FALSE(prefs.Saved());
    EXPECT_EQ(TempDirectory::ReadText(PrefsFile()), "{\"a\":\"1\"}");
    // Memory and disk now differ: the store answers with the big value while the file still holds
    // "1". Saved() reports that gap until a later write fits.
    EXPECT_EQ(prefs.GetString("a").size(), FilePreferences::MaxBytes);
    prefs.SetString("a", "2");
    EXPECT_TRUE(prefs.Saved());
}

TEST_F(FilePreferencesTest, TemporaryFilesOfCopiesThatNoLongerRunAreRemoved) {
    const std::string stale = "prefs.json.tmp-2147483646-0";  // no such process
    // The parent process plays another running copy of the game. Its id in the name is what must
    // keep this file, as that copy could still be writing it.
    const std::string running = "prefs.json.tmp-" + std::to_string(::getppid()) + "-0";
    TempDirectory::WriteText(folder.Path() / stale, "{\"a\":\"ha");
    TempDirectory::WriteText(folder.Path() / running, "{\"a\":\"being written");
    // Opening the store is enough to clear stale files; no save is needed.
    FilePreferences prefs(folder.Path());
    EXPECT_EQ(folder.Names(), std::vector<std::string>{running});
}

TEST_F(FilePreferencesTest, MakesAMissingDataFolder) {
    // Two levels are missing, so the parent folder has to be made as well.
    const std::filesystem::path nested = folder.Path() / "deep" / "hiltfall";
    FilePreferences prefs(nested);
    prefs.SetString("a", "1");
    EXPECT_EQ(FilePreferences(nested).GetString("a"), "1");
}

TEST_F(FilePreferencesTest, AFailedWriteIsReportedKeptInMemoryAndRetriedByFlush) {
    const std::filesystem::path blocked = folder.Path() / "data";
    // A regular file in the folder's place makes the write fail for any user, which permission
    // bits would not do for root.
    TempDirectory::WriteText(blocked, "a file where the folder should be");
    FilePreferences prefs(blocked);
    prefs.SetString("a", "1");
    EXPECT_EQ(log.Count(LogLevel::Error, "preferences not saved"), 1);
    EXPECT_EQ(prefs.GetString("a"), "1");
    EXPECT_FALSE(prefs.Saved());

    std::filesystem::remove(blocked);
    // Flush has no new change to write here; it must remember that the earlier save failed and
    // also make the folder that was blocked.
    prefs.Flush();
    EXPECT_TRUE(prefs.Saved());
    EXPECT_EQ(FilePreferences(blocked).GetString("a"), "1");
}

TEST_F(FilePreferencesTest, RefusesTextThatIsNotUtf8) {
    FilePreferences prefs(folder.Path());
    prefs.SetString("good", "1");
    // The bytes 0xFF and 0xFE occur in no valid UTF-8 text, and JSON text must be valid UTF-8.
    prefs.SetString("bad", std::string("\xff\xfe", 2));
    // A refused value is not kept in memory either, unlike one whose write failed.
    EXPECT_FALSE(prefs.HasKey("bad"));
    EXPECT_EQ(log.Count(LogLevel::Error, "'bad'"), 1);
    EXPECT_EQ(FilePreferences(folder.Path()).GetString("good"), "1");
}

TEST_F(FilePreferencesTest, ADamagedFileIsMovedAsideReportedAndTheStoreStartsEmpty) {
    const char* const damagedTexts[] = {
        "{\"a\":\"1\"",          // cut short
        "[\"a\",\"1\"]",          // not an object
        "{\"a\":1}",              // a value that is not text
        "\x01\x02 binary",        // not JSON at all
    };
    for (const char* text : damagedTexts) {
        SCOPED_TRACE(text);
        // A new folder and a cleared log for each text, so the counts of one file and one error
        // below belong to this text alone.
        TempDirectory local;
        log.Clear();
        TempDirectory::WriteText(local.Path() / "prefs.json", text);

        FilePreferences prefs(local.Path());
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(log.Count(LogLevel::Error, "damaged"), 1);
        const std::vector<std::string> names = local.Names();
        // The only entry is the file moved aside, so opening does not write a new empty store.
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("prefs.json.damaged-", 0), 0u);
        EXPECT_EQ(TempDirectory::ReadText(local.Path() / names[0]), text);

        prefs.SetString("a", "new");
        // The save creates a new prefs.json and must leave the moved file as it was.
        EXPECT_EQ(TempDirectory::ReadText(local.Path() / names[0]), text);
    }
}

TEST_F(FilePreferencesTest, AnEarlierDamagedFileIsNeverOverwritten) {
    TempDirectory::WriteText(PrefsFile(), "first damage");
    FilePreferences first(folder.Path());
    TempDirectory::WriteText(PrefsFile(), "second damage");
    // Both files are moved aside almost at the same moment, so the new name must be unique even
    // then.
    FilePreferences second(folder.Path());

    const std::vector<std::string> damaged = DamagedFiles();
    ASSERT_EQ(damaged.size(), 2u);
    std::vector<std::string> texts;
    for (const std::string& name : damaged) texts.push_back(TempDirectory::ReadText(folder.Path() / name));
    // Sorted because the file names need not list the damage in the order it happened.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"first damage", "second damage"}));
}

// Whatever stands in the data folder under the store's or its temporary file's name,
// the store opens nothing through a link and reads nothing but a regular file of a sane
// size; a refused store is moved aside (the entry itself, not what it points at).
struct PlantedEntry {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // Called before the store opens. What it creates in folder may point into outside, which the
    // store must leave unchanged.
    std::function<void(const std::filesystem::path& folder, const std::filesystem::path& outside)> plant;
    const char* reported;  // in the error that moves prefs.json aside; null: nothing to move
};

class PlantedEntryTest : public FilePreferencesTest, public ::testing::WithParamInterface<PlantedEntry> {};

TEST_P(PlantedEntryTest, IsNeitherFollowedNorWrittenThroughAndSavesGoOn) {
    TempDirectory outside;
    const std::filesystem::path victim = outside.Path() / "victim.txt";
    // The text is itself a valid store, so following a link to it would make the key "victim" show
    // up in prefs.
    TempDirectory::WriteText(victim, "{\"victim\":\"untouched\"}");
    GetParam().plant(folder.Path(), outside.Path());

    FilePreferences prefs(folder.Path());
    EXPECT_FALSE(prefs.HasKey("victim"));
    if (GetParam().reported) {
        EXPECT_EQ(log.Count(LogLevel::Error, GetParam().reported), 1);
        ASSERT_EQ(DamagedFiles().size(), 1u);
    }
    prefs.SetString("a", "1");
    EXPECT_TRUE(prefs.Saved());
    // With an entry still in the way under the temporary name, a save must get past it without
    // even one reported failure.
    EXPECT_EQ(log.Count(LogLevel::Error, "not saved"), 0);
    EXPECT_EQ(FilePreferences(folder.Path()).GetString("a"), "1");
    EXPECT_EQ(TempDirectory::ReadText(victim), "{\"victim\":\"untouched\"}");
    // Catches the dangling link: writing through it would have created created.txt here.
    EXPECT_EQ(outside.Names(), std::vector<std::string>{"victim.txt"});
}

// The cases with a null report occupy only the temporary name and the others the store's own.
// Reading /dev/zero would never end, and opening a FIFO to read normally waits for a writer, so a
// store that opened either would hang the test instead of failing it.
INSTANTIATE_TEST_SUITE_P(
    Saves, PlantedEntryTest,
    ::testing::Values(
        PlantedEntry{"LinkAsTheTemporaryFile",
                     [](const auto& folder, const auto& outside) {
                         std::filesystem::create_symlink(outside / "victim.txt", folder / "prefs.json.tmp");
                     },
                     nullptr},
        PlantedEntry{"DanglingLinkAsTheTemporaryFile",
                     [](const auto& folder, const auto& outside) {
                         std::filesystem::create_symlink(outside / "created.txt", folder / "prefs.json.tmp");
                     },
                     nullptr},
        PlantedEntry{"FolderAsTheTemporaryFile",
                     [](const auto& folder, const auto&) { std::filesystem::create_directory(folder / "prefs.json.tmp"); },
                     nullptr},
        PlantedEntry{"LinkAsTheStore",
                     [](const auto& folder, const auto& outside) {
                         std::filesystem::create_symlink(outside / "victim.txt", folder / "prefs.json");
                     },
                     "symbolic link"},
        PlantedEntry{"LinkToAnEndlessDevice",
                     [](const auto& folder, const auto&) { std::filesystem::create_symlink("/dev/zero", folder / "prefs.json"); },
                     "symbolic link"},
        PlantedEntry{"FifoAsTheStore",
                     [](const auto& folder, const auto&) { ASSERT_EQ(::mkfifo((folder / "prefs.json").c_str(), 0644), 0); },
                     "not a regular file"},
        PlantedEntry{"FolderAsTheStore",
                     [](const auto& folder, const auto&) { std::filesystem::create_directories(folder / "prefs.json" / "inner"); },
                     "it is a folder"},
        PlantedEntry{"StoreLargerThanTheLimit",
                     [](const auto& folder, const auto&) {
                         // The value fills the limit by itself, and the eight characters around it
                         // take the file past it. The text is otherwise valid, so only its size
                         // can be the reason for refusing it.
                         TempDirectory::WriteText(folder / "prefs.json",
                                                  "{\"a\":\"" + std::string(FilePreferences::MaxBytes, 'x') + "\"}");
                     },
                     "more than 1048576"}),
    [](const ::testing::TestParamInfo<PlantedEntry>& info) { return std::string(info.param.name); });

TEST_F(FilePreferencesTest, AStoreMovedAsideKeepsItsText) {
    const std::string big = "{\"a\":\"" + std::string(FilePreferences::MaxBytes, 'x') + "\"}";
    TempDirectory::WriteText(PrefsFile(), big);
    FilePreferences prefs(folder.Path());
    ASSERT_EQ(DamagedFiles().size(), 1u);
    // Refusing a store for its size must not cut it short; the player's data stays whole in the
    // moved file.
    EXPECT_EQ(TempDirectory::ReadText(folder.Path() / DamagedFiles()[0]), big);
}

// Two copies of the game on one folder: every save lands whole, and a reader at any
// moment finds a complete store, never an empty or torn one.
TEST_F(FilePreferencesTest, TwoStoresOnOneFolderNeverLeaveATornOrEmptyFile) {
    // Puts a filled store in place before the reader starts, so that an empty read can only come
    // from a save in progress.
    FilePreferences(folder.Path()).SetString("start", "0");
    std::atomic<bool> writing{true};
    std::atomic<int> badReads{0}, reads{0};
    std::thread reader([&] {
        while (writing) {
            // The last argument turns exceptions off: torn text gives a discarded value, which is
            // not an object and so is counted. An exception leaving the thread would end the whole
            // test program.
            const nlohmann::json read = nlohmann::json::parse(TempDirectory::ReadText(PrefsFile()), nullptr, false);
            if (!read.is_object() || read.empty()) ++badReads;
            ++reads;
        }
    });
    // Each thread opens its own store, so the two share nothing but the folder, as two processes
    // would.
    auto copy = [&](const std::string& key) {
        FilePreferences prefs(folder.Path());
        for (int i = 0; i < 200; ++i) prefs.SetString(key, std::to_string(i));
        EXPECT_TRUE(prefs.Saved());
    };
    std::thread first(copy, "first"), second(copy, "second");
    first.join();
    second.join();
    // Cleared only after both writers have ended, so reads cover all their saves, and before the
    // join, which would otherwise wait forever.
    writing = false;
    reader.join();
    EXPECT_EQ(badReads, 0) << "of " << reads << " reads";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    const FilePreferences last(folder.Path());
    // The file is whatever the last save wrote, and that save holds its own store's final value,
    // 199. The other key may be older or absent, because two open stores do not merge their
    // changes.
    EXPECT_TRUE(last.GetString("first") == "199" || last.GetString("second") == "199");
    // Neither store may leave a temporary file behind after its 200 saves.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"prefs.json"});
}

} // namespace
} // namespace hf
