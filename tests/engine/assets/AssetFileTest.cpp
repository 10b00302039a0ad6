/*
 * Checks that fonts, images, sounds, templates, settings and input scripts which are broken, too
 * large or in the wrong place are refused with a ContentError that names the file. Each Hostile
 * row plants its files in a fresh content folder, then loads them through the Assets of a new
 * World rooted there, or by full path for settings and input scripts. The error text must contain
 * every reason in the row. A separate test covers the accepting side: the shipped fonts load, and
 * an input script may be reached through a link.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "engine/assets/AssetFile.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/ui/Font.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/Sprite.h"
#include "support/CaseName.h"
#include "support/ContentFolder.h"

namespace hf::test {
namespace {

using testing::HasSubstr;

std::string Shipped(const std::string& path) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // not an error.
    std::ifstream in(ShippedContentRoot() / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A grey PNG header claiming 20000 x 20000 pixels: a few bytes that would decode to 1.6 GB.
std::string HugePngHeader() {
    // Unsigned, because 0x89 is 137 and does not fit a signed char, which a braced list would
    // reject as narrowing.
    const unsigned char header[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    0, 0, 0x4e, 0x20, 0, 0, 0x4e, 0x20, 8, 0, 0, 0, 0, 0, 0, 0, 0};
    // The length is passed because the header holds zero bytes and has no terminator.
    return std::string(reinterpret_cast<const char*>(header), sizeof header);
}

// One hostile file in a content folder, and the load that must refuse it by name.
struct Hostile {
    // May hold spaces, which gtest does not allow in test names, so the suite is given CaseName()
    // as its name generator.
    std::string name;
    std::function<void(const ContentFolder&)> plant;
    // Gets the folder as well as the world, since PhysicsSettings and InputScript are loaded by a
    // full path and not through Assets.
    std::function<void(World&, const ContentFolder&)> load;
    std::vector<std::string> reasons;  // each in the refusal
};

// This path and the one in LoadTemplate are fixed, so a row that uses them has to plant its file
// under exactly that name.
const auto LoadFont = [](World& world, const ContentFolder&) { world.GetSystem<Assets>().Load<Font>("fonts/Ui.json"); };
const auto LoadTemplate = [](World& world, const ContentFolder&) {
    world.GetSystem<Assets>().Load<Template>("templates/Thing.json");
};

class AssetFileTest : public ::testing::TestWithParam<Hostile> {};

TEST_P(AssetFileTest, IsRefusedAsContentNamingTheFile) {
    const Hostile& hostile = GetParam();
    ContentFolder content;
    hostile.plant(content);
    World world;
    world.GetSystem<Assets>().SetRoot(content.Root());
    // Only ContentError counts as a refusal. Any other exception leaves the body and gtest reports
    // it as a failure; a load that returns reaches ADD_FAILURE.
    try {
        hostile.load(world, content);
        ADD_FAILURE() << "loaded";
    } catch (const ContentError& error) {
        for (const std::string& reason : hostile.reasons) EXPECT_THAT(error.what(), HasSubstr(reason));
    }
}

INSTANTIATE_TEST_SUITE_P(
    HostileFiles, AssetFileTest,
    testing::Values(
        Hostile{"truncated font",
                [](const ContentFolder& c) {
                    c.Write("fonts/Ui.json", R"({"file": "fonts/Cut.ttf"})");
                    // The descriptor is whole and only the font it names is cut, so the error must
                    // name Cut.ttf and not Ui.json.
                    c.Write("fonts/Cut.ttf", Shipped("fonts/DejaVuSans-Bold.ttf").substr(0, 4000));
                },
                LoadFont, {"fonts/Cut.ttf", "not a font the game can read"}},
        Hostile{"font cut inside its glyphs",
                [](const ContentFolder& c) {
                    const std::string font = Shipped("fonts/DejaVuSans-Bold.ttf");
                    c.Write("fonts/Ui.json", R"({"file": "fonts/Cut.ttf"})");
                    // Cut at half the size, so the point moves with the font file, unlike the
                    // fixed 4000 bytes above.
                    c.Write("fonts/Cut.ttf", font.substr(0, font.size() / 2));
                },
                LoadFont, {"fonts/Cut.ttf", "not a font the game can read"}},
        Hostile{"font descriptor naming a folder",
                [](const ContentFolder& c) {
                    c.Write("fonts/Ui.json", R"({"file": "fonts/Folder"})");
                    std::filesystem::create_directories(c.Root() / "fonts/Folder");
                },
                LoadFont, {"fonts/Folder", "folder"}},
        Hostile{"font path leaving the content",
                [](const ContentFolder& c) {
                    // Joining an absolute path to a root with std::filesystem drops the root, so
                    // such a path would not stay inside by itself. The error is expected to name
                    // the descriptor that holds the path.
                    c.Write("fonts/Ui.json", R"({"file": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"})");
                },
                LoadFont, {"fonts/Ui.json", "leaves the content folder"}},
        Hostile{"font through a link",
                [](const ContentFolder& c) {
                    c.Write("fonts/Ui.json", R"({"file": "fonts/Linked.ttf"})");
                    // The link points to the uncut shipped font, so the link itself, not the
                    // bytes, has to be the reason for the refusal.
                    std::filesystem::create_symlink(ShippedContentRoot() / "fonts/DejaVuSans-Bold.ttf",
                                                    c.Root() / "fonts/Linked.ttf");
                },
                LoadFont, {"fonts/Linked.ttf", "symbolic link"}},
        Hostile{"huge image",
                [](const ContentFolder& c) { c.Write("sprites/Huge.png", HugePngHeader()); },
                [](World& world, const ContentFolder&) { world.GetSystem<Assets>().Load<Sprite>("sprites/Huge.png"); },
                {"sprites/Huge.png", "20000 x 20000"}},
        Hostile{"sound that is a FIFO",
                [](const ContentFolder& c) {
                    // mkfifo does not create parent folders, so sounds has to exist first.
                    std::filesystem::create_directories(c.Root() / "sounds");
                    // Opening a FIFO for reading normally waits for a writer, so a loader that
                    // opened it without checking the file type could hang the test instead of
                    // failing it.
                    ASSERT_EQ(::mkfifo((c.Root() / "sounds/Pipe.wav").c_str(), 0644), 0);
                },
                [](World& world, const ContentFolder&) { world.GetSystem<Assets>().Load<AudioClip>("sounds/Pipe.wav"); },
                {"sounds/Pipe.wav", "not a regular file"}},
        Hostile{"template that is a folder",
                [](const ContentFolder& c) { std::filesystem::create_directories(c.Root() / "templates/Thing.json"); },
                LoadTemplate, {"templates/Thing.json", "folder"}},
        Hostile{"template in a linked folder leading out",
                [](const ContentFolder& c) {
                    // Here the folder is the link and not the file, so looking only at the last
                    // part of the path would miss it.
                    std::filesystem::create_symlink(ShippedContentRoot() / "templates", c.Root() / "templates");
                },
                LoadTemplate, {"templates/Thing.json", "leads out of the content folder"}},
        Hostile{"settings file past its cap",
                [](const ContentFolder& c) { c.Write("settings/Physics.json", std::string(AssetFile::SettingsBytes + 1, ' ')); },
                [](World&, const ContentFolder& c) { PhysicsSettings::Load((c.Root() / "settings/Physics.json").string()); },
                {"Physics.json", "more than a file of its kind may hold"}},
        Hostile{"settings file that is a folder",
                [](const ContentFolder& c) { std::filesystem::create_directories(c.Root() / "settings/Physics.json"); },
                [](World&, const ContentFolder& c) { PhysicsSettings::Load((c.Root() / "settings/Physics.json").string()); },
                {"Physics.json", "folder"}},
        Hostile{"input script past its cap",
                [](const ContentFolder& c) { c.Write("input.txt", std::string(AssetFile::InputScriptBytes + 1, '#')); },
                [](World&, const ContentFolder& c) { InputScript::Load(c.Root() / "input.txt"); },
                {"input.txt", "more than a file of its kind may hold"}}),
    CaseName());

// Sets no root, so the fonts come from the one Assets starts with. The parameterised tests are
// registered as HostileFiles/AssetFileTest, so the shared name does not mix the two suites.
TEST(AssetFileTest, TheShippedFontsLoadFromTheContentFolderAndAnInputScriptMayBeALink) {
    World world;
    for (const char* font : {"fonts/UiFont.json", "fonts/UiFontBold.json"}) {
        const auto loaded = world.GetSystem<Assets>().Load<Font>(font);
        ASSERT_TRUE(loaded) << font;
        EXPECT_THAT(loaded->Path(), testing::StartsWith("fonts/"));
        // A positive width shows that glyphs can be measured, not only that the file was opened.
        EXPECT_GT(loaded->TextWidth(U"LEVEL 1", 40), 0);
    }
    ContentFolder folder;
    folder.Write("script.txt", "0.5 down 10 20\n");
    // The same kind of link that is refused for a font is accepted here, and the single line of
    // the script must come through it as one event.
    std::filesystem::create_symlink(folder.Root() / "script.txt", folder.Root() / "linked.txt");
    EXPECT_EQ(InputScript::Load(folder.Root() / "linked.txt").Events().size(), 1u);
}

} // namespace
} // namespace hf::test
