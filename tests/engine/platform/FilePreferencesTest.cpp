#include "engine/platform/FilePreferences.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace hf {
namespace {

using test::TempDirectory;

class FilePreferencesTest : public ::testing::Test {
protected:
    std::filesystem::path PrefsFile() const { return folder.Path() / "prefs.json"; }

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
    FilePreferences afterCrash(folder.Path());
    EXPECT_EQ(afterCrash.GetString("a"), "1");
    afterCrash.SetString("b", "2");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"prefs.json"});
}

TEST_F(FilePreferencesTest, AWriteThatFailsLeavesTheOldFileWhole) {
    FilePreferences prefs(folder.Path());
    prefs.SetString("a", "1");
    std::filesystem::create_directory(folder.Path() / "prefs.json.tmp");  // the temporary file cannot be made
    prefs.SetString("a", "2");
    EXPECT_EQ(log.Count(LogLevel::Error, "preferences not saved"), 1);
    EXPECT_EQ(TempDirectory::ReadText(PrefsFile()), "{\"a\":\"1\"}");
    EXPECT_EQ(prefs.GetString("a"), "2");
}

TEST_F(FilePreferencesTest, MakesAMissingDataFolder) {
    const std::filesystem::path nested = folder.Path() / "deep" / "hiltfall";
    FilePreferences prefs(nested);
    prefs.SetString("a", "1");
    EXPECT_EQ(FilePreferences(nested).GetString("a"), "1");
}

TEST_F(FilePreferencesTest, AFailedWriteIsReportedKeptInMemoryAndRetriedByFlush) {
    const std::filesystem::path blocked = folder.Path() / "data";
    TempDirectory::WriteText(blocked, "a file where the folder should be");
    FilePreferences prefs(blocked);
    prefs.SetString("a", "1");
    EXPECT_EQ(log.Count(LogLevel::Error, "preferences not saved"), 1);
    EXPECT_EQ(prefs.GetString("a"), "1");

    std::filesystem::remove(blocked);
    prefs.Flush();
    EXPECT_EQ(FilePreferences(blocked).GetString("a"), "1");
}

TEST_F(FilePreferencesTest, RefusesTextThatIsNotUtf8) {
    FilePreferences prefs(folder.Path());
    prefs.SetString("good", "1");
    prefs.SetString("bad", std::string("\xff\xfe", 2));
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
        TempDirectory local;
        log.Clear();
        TempDirectory::WriteText(local.Path() / "prefs.json", text);

        FilePreferences prefs(local.Path());
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(log.Count(LogLevel::Error, "damaged"), 1);
        const std::vector<std::string> names = local.Names();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind("prefs.json.damaged-", 0), 0u);
        EXPECT_EQ(TempDirectory::ReadText(local.Path() / names[0]), text);

        prefs.SetString("a", "new");
        EXPECT_EQ(TempDirectory::ReadText(local.Path() / names[0]), text);
    }
}

TEST_F(FilePreferencesTest, AnEarlierDamagedFileIsNeverOverwritten) {
    TempDirectory::WriteText(PrefsFile(), "first damage");
    FilePreferences first(folder.Path());
    TempDirectory::WriteText(PrefsFile(), "second damage");
    FilePreferences second(folder.Path());

    const std::vector<std::string> damaged = DamagedFiles();
    ASSERT_EQ(damaged.size(), 2u);
    std::vector<std::string> texts;
    for (const std::string& name : damaged) texts.push_back(TempDirectory::ReadText(folder.Path() / name));
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"first damage", "second damage"}));
}

} // namespace
} // namespace hf
