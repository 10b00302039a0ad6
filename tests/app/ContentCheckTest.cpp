/*
 * Runs the content check on the shipped content, which must pass, and on temporary copies that
 * each carry planted faults, which must fail with messages that lead to the place. ContentCopy
 * makes the copy and edits it, Check captures the exit code and both output streams, and the
 * parameterised test runs one case per kind of fault. A headless run of the game is held to the
 * same refusal. The faults are planted by text replacement, so the tests depend on the exact
 * wording of the shipped files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "app/ContentCheck.h"
#include "app/HeadlessRunner.h"
#include "support/ContentFolder.h"
#include "support/ShippedContentRoot.h"

namespace hf::app {
namespace {

using testing::HasSubstr;

const std::filesystem::path Shipped = test::ShippedContentRoot();

// A copy of the shipped content with one file's text changed.
class ContentCopy {
public:
    // Copies the whole tree for each instance, so tests can damage it without touching the shipped
    // files or each other.
    ContentCopy() { std::filesystem::copy(Shipped, _folder.Root(), std::filesystem::copy_options::recursive); }

    // A file that cannot be opened reads as empty text, which Replace then reports as a missing
    // passage.
    std::string Read(const std::string& path) const {
        std::ifstream in(_folder.Root() / path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Replace(const std::string& path, const std::string& from, const std::string& to) const {
        std::string text = Read(path);
        const std::size_t at = text.find(from);
        // Without this a reworded content file would leave the copy intact, and the test would
        // fail later for an unclear reason. The assertion returns from Replace only; the calling
        // test goes on, already marked as failed.
        ASSERT_NE(at, std::string::npos) << "'" << from << "' is no longer in " << path;
        // Changes the first occurrence only and writes the whole file back.
        _folder.Write(path, text.replace(at, from.size(), to));
    }
    const test::ContentFolder& Folder() const { return _folder; }

private:
    test::ContentFolder _folder;
};

struct CheckRun {
    int code;
    std::string out, errors;
};

// Keeps normal output and errors apart, so that a test can require the error stream to be empty.
CheckRun Check(const std::filesystem::path& root) {
    std::ostringstream out, errors;
    const int code = ContentCheck::Run(root, out, errors);
    return {code, out.str(), errors.str()};
}

TEST(ContentCheckTest, TheShippedContentIsSound) {
    const CheckRun run = Check(Shipped);
    EXPECT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
}

// One planted fault: make damages a fresh copy, and named lists what a single error line must
// mention. The name becomes part of the test's name, so it must be unique and hold only letters
// and digits.
struct Fault {
    const char* name;
    std::function<void(const ContentCopy&)> make;
    std::vector<const char*> named;  // parts of one line, in order
};

class ContentFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(ContentFaultTest, IsNamedWithItsFileObjectAndFieldAndFailsTheCheck) {
    ContentCopy content;
    GetParam().make(content);
    const CheckRun run = Check(content.Folder().Root());
    EXPECT_EQ(run.code, 1);
    std::istringstream lines(run.errors);
    bool found = false;
    // Looks for one line holding all the parts. Each line starts out as a match and loses that at
    // the first part not found; parts spread over several lines do not count.
    for (std::string line; std::getline(lines, line) && !found;) {
        std::size_t at = 0;
        found = true;
        for (const char* part : GetParam().named) {
            // The next search begins where this part was found, which is what enforces the order.
            at = line.find(part, at);
            if (at == std::string::npos) {
                found = false;
                break;
            }
        }
    }
    EXPECT_TRUE(found) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    OneEach, ContentFaultTest,
    ::testing::Values(
        Fault{"MissingField",
              [](const ContentCopy& c) { c.Replace("configs/levels/Level02.json", R"("type": "LevelConfig",)", ""); },
              {"configs/levels/Level02.json", "type", "needs a type"}},
        Fault{"WrongType",
              [](const ContentCopy& c) { c.Replace("configs/levels/Level01.json", R"("LevelReward": 100)", R"("LevelReward": "lots")"); },
              {"configs/levels/Level01.json", "LevelConfig", "LevelReward", "expected an integer"}},
        Fault{"DanglingReference",
              [](const ContentCopy& c) { c.Replace("templates/Player.json", R"({"ref": "bodyHead"})", R"({"ref": "bodyHat"})"); },
              {"templates/Player.json", "no object with id 'bodyHat'"}},
        Fault{"MissingFile",
              [](const ContentCopy& c) { std::filesystem::remove(c.Folder().Root() / "configs/levels/Level03.json"); },
              {"configs/LevelConfigs.json", "LevelConfigs", "levels", "missing asset 'configs/levels/Level03.json'"}},
        Fault{"TemplateCycle",
              [](const ContentCopy& c) {
                  // Wall includes Ceiling and Ceiling includes Wall. Both files are written, so
                  // the loop is the only fault and not a missing template.
                  c.Folder().Write("templates/props/Wall.json", R"({"name": "Wall", "children": [{"template": "templates/props/Ceiling.json"}]})");
                  c.Folder().Write("templates/props/Ceiling.json", R"({"name": "Ceiling", "children": [{"template": "templates/props/Wall.json"}]})");
              },
              {"templates/props/Wall.json", "Wall/children[0]", "template", "includes itself"}},
        Fault{"MalformedPhysicsSettings",
              [](const ContentCopy& c) { c.Folder().Write("settings/Physics.json", "{\n  \"gravity\": [0, -9.81, 0],\n}"); },
              {"settings/Physics.json", "line 3, column 1", "malformed JSON"}}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// Every fault of the folder is reported, not only the first met.
TEST(ContentCheckTest, ReportsEveryFaultOfTheFolder) {
    ContentCopy content;
    // Two bad fields in the same file show that the check carries on within a file after the first
    // fault; the two removed levels show that it carries on across files.
    content.Replace("configs/levels/Level01.json", R"("LevelReward": 100)", R"("LevelReward": "lots")");
    content.Replace("configs/levels/Level01.json", R"("LevelName": 1)", R"("LevelName": true)");
    std::filesystem::remove(content.Folder().Root() / "configs/levels/Level03.json");
    std::filesystem::remove(content.Folder().Root() / "configs/levels/Level05.json");
    const CheckRun run = Check(content.Folder().Root());
    EXPECT_EQ(run.code, 1);
    EXPECT_THAT(run.errors, HasSubstr("LevelConfig: LevelReward"));
    EXPECT_THAT(run.errors, HasSubstr("LevelConfig: LevelName"));
    EXPECT_THAT(run.errors, HasSubstr("'configs/levels/Level03.json'"));
    EXPECT_THAT(run.errors, HasSubstr("'configs/levels/Level05.json'"));
    // Two wrong fields and two missing files make four; a higher total would mean that one fault
    // was counted twice.
    EXPECT_THAT(run.errors, HasSubstr("4 problems"));
}

// The game itself refuses what the check refuses: a level the list names but that is gone.
TEST(ContentCheckTest, AHeadlessRunOnAMissingLevelExitsWithOne) {
    ContentCopy content;
    std::filesystem::remove(content.Folder().Root() / "configs/levels/Level04.json");
    // An empty scratch folder for the run's own data, so it neither reads nor changes a player's
    // saved game.
    test::ContentFolder data;
    AppOptions options;
    options.headless = true;
    // One frame is enough, as the exit code is expected to come from the missing level and not
    // from play.
    options.frames = 1;
    options.contentDir = content.Folder().Root();
    options.dataDir = data.Root();
    std::ostringstream errors;
    EXPECT_EQ(HeadlessRunner::Run(options, errors), 1);
    // The message leads from the file through the type and the field to the asset that is gone.
    EXPECT_THAT(errors.str(), HasSubstr("configs/LevelConfigs.json: LevelConfigs: levels: missing asset 'configs/levels/Level04.json'"));
}

TEST(ContentCheckTest, AFolderThatIsNotThereFailsTheCheck) {
    // A missing root must end in an exit code and a message, not in an exception that leaves Run.
    const CheckRun run = Check("/nonexistent/hiltfall-content");
    EXPECT_EQ(run.code, 1);
    EXPECT_THAT(run.errors, HasSubstr("no content folder"));
}

} // namespace
} // namespace hf::app
