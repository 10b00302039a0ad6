/*
 * Loads configuration assets from JSON files written on the spot and checks the shared objects or
 * the error text that come back. The first test follows references from one file to others and
 * compares pointers; the second feeds in a table of broken files and looks for the file, type and
 * field in each message; the last closes a loop between two files and then repairs it.
 */
#include <gtest/gtest.h>

#include "support/BindProbe.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "support/ContentFolder.h"

namespace hf::test {
namespace {

class ConfigAssetTest : public ::testing::Test {
protected:
    ConfigAssetTest() { assets.SetRoot(content.Root()); }

    // Gives the error text, or the word loaded if nothing was thrown, so that a load that wrongly
    // succeeds shows up plainly in the failed comparison.
    std::string LoadError(const std::string& path) {
        try {
            assets.Load<ProbeConfig>(path);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "loaded";
    }

    // The folder is declared before the world, so it exists first and is deleted only after the
    // world and its assets are gone.
    ContentFolder content;
    World world;
    Assets& assets = world.GetSystem<Assets>();
};

TEST_F(ConfigAssetTest, OnePathIsOneObjectWhicheverTypeAsksAndFieldsReachOtherAssets) {
    content.Write("configs/A.json", R"({"type": "ProbeConfig", "fields": {"value": 1, "next": "configs/B.json",
                                       "prefab": "props/Box.json"}})");
    content.Write("configs/B.json", R"({"type": "ProbeConfig", "fields": {"value": 2}})");
    content.Write("props/Box.json", R"({"name": "Box"})");

    auto a = assets.Load<ProbeConfig>("configs/A.json");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->value, 1);
    EXPECT_EQ(a->AssetPath(), "configs/A.json");
    EXPECT_EQ(a, assets.Load<ProbeConfig>("configs/A.json"));
    // Asking by the base type must find the object already loaded, not make a second one.
    EXPECT_EQ(assets.Load<ConfigAsset>("configs/A.json").get(), a.get());
    EXPECT_EQ(a->next, assets.Load<ProbeConfig>("configs/B.json"));
    EXPECT_EQ(a->next->value, 2);
    EXPECT_EQ(a->prefab, assets.Load<Template>("props/Box.json"));
}

TEST_F(ConfigAssetTest, InvalidFilesAreRefusedNamingFileTypeAndField) {
    struct Case {
        const char* text;
        // Parts of the message in the order in which they must appear.
        std::vector<const char*> expected;
    };
    // The column numbers count from 1: the second comma in the doubled pair is character 24 of its
    // line. The two large values lie one step outside the range of a 32-bit int, at 2147483647 and
    // -2147483648.
    const Case cases[] = {
        {R"({"type": "ProbeConfig", "fields": {"valeu": 1}})", {"Bad.json", "ProbeConfig", "valeu", "unknown field"}},
        {R"({"type": "ProbeConfig", "fields": {"value": 1.5}})", {"Bad.json", "ProbeConfig", "value", "integer"}},
        {R"({"type": "NoSuchConfig"})", {"Bad.json", "type", "NoSuchConfig"}},
        {R"({"type": "OtherConfig", "fields": {"text": "x"}})", {"Bad.json", "ProbeConfig", "type", "holds a OtherConfig"}},
        {R"({"type": "ProbeConfig", "field": {}})", {"Bad.json", "field", "unknown key"}},
        {R"({"type": "ProbeConfig", "fields": {"next": "Bad.json"}})", {"Bad.json", "ProbeConfig", "next", "refers back"}},
        {"{\"type\": \"ProbeConfig\",,}", {"Bad.json", "line 1, column 24", "malformed JSON"}},
        {"{\"type\": \"ProbeConfig\",\n \"fields\": {\"value\": 1e400}}", {"Bad.json", "line 2, column", "number overflow"}},
        {R"({"type": "ProbeConfig", "fields": {"value": 2147483648}})", {"Bad.json", "ProbeConfig", "value", "out of the range"}},
        {R"({"type": "ProbeConfig", "fields": {"value": -2147483649}})", {"Bad.json", "ProbeConfig", "value", "out of the range"}},
        {R"({"type": "ProbeConfig", "fields": {"next": "configs/Gone.json"}})", {"Bad.json", "ProbeConfig", "next", "missing asset"}},
        {R"({"type": "ProbeConfig", "fields": {"next": "../Bad.json"}})", {"Bad.json", "ProbeConfig", "next", "leaves the content folder"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case writes to the same path, so each gets its own world and assets, and nothing
        // loaded for an earlier case can answer for this one.
        World fresh;
        Assets& freshAssets = fresh.GetSystem<Assets>();
        freshAssets.SetRoot(content.Root());
        content.Write("Bad.json", c.text);
        std::string message = "loaded";
        try {
            freshAssets.Load<ProbeConfig>("Bad.json");
        } catch (const ContentError& error) {
            message = error.what();
        }
        std::size_t at = 0;
        for (const char* part : c.expected) {
            const std::size_t found = message.find(part, at);
            ASSERT_NE(found, std::string::npos) << "'" << part << "' missing in: " << message;
            // The next search starts behind the part just found, which enforces the order. If
            // Bad.json is found at 0, the search for ProbeConfig begins at 8.
            at = found + std::string(part).size();
        }
    }
}

TEST_F(ConfigAssetTest, AConfigurationThatReachesItselfThroughAnotherIsRefused) {
    content.Write("configs/A.json", R"({"type": "ProbeConfig", "fields": {"next": "configs/B.json"}})");
    content.Write("configs/B.json", R"({"type": "ProbeConfig", "fields": {"next": "configs/A.json"}})");
    // Loading A pulls in B, whose next asks for A while A is still unfinished. The loop is noticed
    // there, so the message names B's file and field, not A's.
    const std::string message = LoadError("configs/A.json");
    EXPECT_NE(message.find("configs/B.json: ProbeConfig: next: 'configs/A.json' refers back to itself"), std::string::npos)
        << message;
    // Nothing half-loaded is kept: once fixed, it loads.
    content.Write("configs/B.json", R"({"type": "ProbeConfig", "fields": {"value": 3}})");
    // Uses the same Assets as the refused load, so the value 3 shows that both files were read
    // again.
    EXPECT_EQ(assets.Load<ProbeConfig>("configs/A.json")->next->value, 3);
}

} // namespace
} // namespace hf::test
