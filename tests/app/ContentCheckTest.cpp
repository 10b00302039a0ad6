/*
 * Checks the content checker from both sides: the shipped content must pass, and each single fault
 * put into a copy of it must be reported. The Faults table drives most of this, each entry pairing
 * an edit with the text expected in the report. ContentFaultTest applies one entry to a fresh
 * ContentCopy, runs the check and looks for that text, so no fault reaches another test. The
 * closing tests ask that every rule has a fault, that several faults are reported together, and
 * that a headless run refuses a missing level too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>

#include "app/ContentCheck.h"
#include "app/ContentRules.h"
#include "app/HeadlessRunner.h"
#include "support/ContentCopy.h"

namespace hf::app {
namespace {

using testing::HasSubstr;

using test::CheckContent;
using test::CheckRun;
using test::ContentCopy;
using Json = nlohmann::json;

// The shipped folder itself is used only by the test that expects no errors. Tests that break
// something work on a ContentCopy.
const std::filesystem::path Shipped = test::ShippedContentRoot();

CheckRun Check(const std::filesystem::path& root) { return CheckContent(root); }

TEST(ContentCheckTest, TheShippedContentIsSound) {
    const CheckRun run = Check(Shipped);
    // The errors are streamed into the failure message, so a content mistake can be read straight
    // from the test log.
    EXPECT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
}

// One way to break the content, with the report it must cause. ContentFaultTest uses `make` and
// `named`, while `rule` serves only EveryRuleHasAFaultItFinds, so a wrong rule name does not fail
// the fault's own test.
struct Fault {
    const char* name;
    const char* rule;  // the rule that finds it; empty where the file's own load refuses it
    std::function<void(const ContentCopy&)> make;
    std::vector<std::string> named;  // parts of one line, in order
};

class ContentFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(ContentFaultTest, IsNamedWithItsFileObjectAndFieldAndFailsTheCheck) {
    // Every parameter gets its own copy, so an edit may delete or overwrite files freely.
    ContentCopy content;
    GetParam().make(content);
    const CheckRun run = Check(content.Root());
    EXPECT_EQ(run.code, 1);
    // The parts must appear in order on one line, so a report with the right file on one line and
    // the right field on another does not count. Further lines are allowed, since one edit can
    // break more than one thing.
    EXPECT_TRUE(run.Names(GetParam().named)) << run.errors;
}

// Edits of one level's template.
void EditLevel(const ContentCopy& c, int number, const std::function<void(Json& level)>& edit) {
    // "%02d" pads the number to two digits, so level 2 gives "levels/Level02.json". That is 19
    // characters and the terminator, well within the 32.
    char path[32];
    std::snprintf(path, sizeof path, "levels/Level%02d.json", number);
    c.EditJson(path, edit);
}
// Returns a reference into the level being edited, so a change made through it lands in the JSON
// that EditJson handles. The enemy faults count from 0 in this way: erase(3) on level 3 drops the
// fourth entry, which is why Enemy4 is reported.
Json& Manager(Json& level) { return ContentCopy::Fields(level, "LevelManager"); }

const Fault Faults[] = {
    // Refused by the file's own load.
    Fault{"MissingField", "",
          [](const ContentCopy& c) { c.Replace("configs/levels/Level02.json", R"("type": "LevelConfig",)", ""); },
          {"configs/levels/Level02.json", "type", "needs a type"}},
    Fault{"WrongType", "",
          [](const ContentCopy& c) { c.Replace("configs/levels/Level01.json", R"("LevelReward": 100)", R"("LevelReward": "lots")"); },
          {"configs/levels/Level01.json", "LevelConfig", "LevelReward", "expected an integer"}},
    Fault{"DanglingReference", "",
          [](const ContentCopy& c) { c.Replace("templates/Player.json", R"({"ref": "bodyHead"})", R"({"ref": "bodyHat"})"); },
          {"templates/Player.json", "no object with id 'bodyHat'"}},
    Fault{"MissingFile", "", [](const ContentCopy& c) { c.Remove("configs/levels/Level03.json"); },
          {"configs/LevelConfigs.json", "LevelConfigs", "levels", "missing asset 'configs/levels/Level03.json'"}},
    Fault{"TemplateCycle", "",
          [](const ContentCopy& c) {
              // Neither template names itself: Wall includes Ceiling and Ceiling includes Wall.
              // The loop shows only when the check follows the references from file to file.
              c.Write("templates/props/Wall.json", R"({"name": "Wall", "children": [{"template": "templates/props/Ceiling.json"}]})");
              c.Write("templates/props/Ceiling.json", R"({"name": "Ceiling", "children": [{"template": "templates/props/Wall.json"}]})");
          },
          {"templates/props/Wall.json", "Wall/children[0]", "template", "includes itself"}},
    Fault{"MalformedPhysicsSettings", "",
          [](const ContentCopy& c) { c.Write("settings/Physics.json", "{\n  \"gravity\": [0, -9.81, 0],\n}"); },
          {"settings/Physics.json", "line 3, column 1", "malformed JSON"}},
    Fault{"IntegerOutOfRange", "",
          [](const ContentCopy& c) { c.Replace("configs/weapons/Weapon002.json", R"("cost": 20)", R"("cost": 2147483648)"); },
          {"configs/weapons/Weapon002.json", "WeaponDataConfig", "cost", "out of the range"}},

    // What a playable game needs.
    Fault{"NoBootScene", "BootSceneExists", [](const ContentCopy& c) { c.Remove("scenes/Boot.json"); },
          {"scenes/Boot.json", "missing"}},
    Fault{"EmptyLevelList", "LevelListIsPlayable",
          [](const ContentCopy& c) { c.EditJson("configs/LevelConfigs.json", [](Json& list) { list["fields"]["levels"] = Json::array(); }); },
          {"configs/LevelConfigs.json", "LevelConfigs", "levels", "holds 0 distinct levels"}},
    // Random play never draws the first three nor the level just played.
    Fault{"FourDistinctLevels", "LevelListIsPlayable",
          [](const ContentCopy& c) {
              c.EditJson("configs/LevelConfigs.json", [](Json& list) {
                  Json& levels = list["fields"]["levels"];
                  // Entries from index 4 on become copies of entry 3, so the list keeps its length
                  // but holds only four different levels. Past the first three just one is left to
                  // draw, and none once that one has been played. Counting entries instead of
                  // distinct levels would miss this.
                  for (std::size_t i = 4; i < levels.size(); ++i) levels[i] = levels[3];
              });
          },
          {"configs/LevelConfigs.json", "LevelConfigs", "levels", "holds 4 distinct levels"}},
    Fault{"EmptyWeaponList", "WeaponListHasEveryType",
          [](const ContentCopy& c) {
              // The list still loads as a valid empty array, so only the rule can object. It
              // counts how often a type is listed, and the line looked for is the one giving
              // DefaultSword a count of 0.
              c.EditJson("configs/WeaponDataConfigs.json", [](Json& list) { list["fields"]["weaponConfigs"] = Json::array(); });
          },
          {"configs/WeaponDataConfigs.json", "WeaponDataConfigs", "weaponConfigs", "lists DefaultSword 0 times"}},
    Fault{"WeaponIdOffTheModelRule", "WeaponListHasEveryType",
          [](const ContentCopy& c) { c.Replace("configs/weapons/Weapon003.json", R"("id": "003")", R"("id": "3")"); },
          {"configs/weapons/Weapon003.json", "WeaponDataConfig", "id", "\"003\""}},
    Fault{"EmptyScreenList", "ScreenListHasEveryShownScreen",
          [](const ContentCopy& c) { c.EditJson("configs/ScreensData.json", [](Json& list) { list["fields"]["list"] = Json::array(); }); },
          {"configs/ScreensData.json", "ScreensData", "list", "has no Lobby screen"}},
    Fault{"NoWinScreen", "ScreenListHasEveryShownScreen",
          [](const ContentCopy& c) { c.Replace("configs/ScreensData.json", R"("configs/screens/WinScreen.json",)", ""); },
          {"configs/ScreensData.json", "ScreensData", "list", "has no Win screen"}},
    Fault{"LobbyNotFirst", "ScreenListHasEveryShownScreen",
          [](const ContentCopy& c) {
              // Swapping the first two entries keeps every screen in the list, so only the
              // position is wrong and the report must name list[0], not a lacking screen.
              c.EditJson("configs/ScreensData.json", [](Json& list) { std::swap(list["fields"]["list"][0], list["fields"]["list"][1]); });
          },
          {"configs/ScreensData.json", "ScreensData", "list[0]", "Lobby"}},
    Fault{"ScreenTemplateWithoutScreen", "ScreenListHasEveryShownScreen",
          [](const ContentCopy& c) { c.Replace("configs/screens/FailScreen.json", "templates/ui/FailScreen.json", "templates/props/Ground.json"); },
          {"configs/screens/FailScreen.json", "ScreenData", "prefab", "no screen component"}},
    Fault{"LowestWeaponCost", "NumbersAreNotNegative",
          [](const ContentCopy& c) { c.Replace("configs/weapons/Weapon002.json", R"("cost": 20)", R"("cost": -2147483648)"); },
          {"configs/weapons/Weapon002.json", "WeaponDataConfig", "cost", "-2147483648 is negative"}},
    Fault{"NegativeUnlockLevel", "NumbersAreNotNegative",
          [](const ContentCopy& c) { c.Replace("configs/weapons/Weapon004.json", R"("unlockLevel": 6)", R"("unlockLevel": -1)"); },
          {"configs/weapons/Weapon004.json", "WeaponDataConfig", "unlockLevel", "negative"}},
    Fault{"NegativeLevelReward", "NumbersAreNotNegative",
          [](const ContentCopy& c) { c.Replace("configs/levels/Level01.json", R"("LevelReward": 100)", R"("LevelReward": -100)"); },
          {"configs/levels/Level01.json", "LevelConfig", "LevelReward", "negative"}},
    Fault{"EmptySoundFolder", "NeededFoldersHoldFiles",
          [](const ContentCopy& c) {
              // The folder is rebuilt with an empty subfolder inside. It exists and is not bare,
              // so the rule has to look for files and not just for directory entries.
              c.Remove("sounds");
              std::filesystem::create_directories(c.Root() / "sounds/enemy");
          },
          {"sounds/", "holds no file"}},
    Fault{"LimbJoinedToItself", "JointsJoinTwoBodies",
          [](const ContentCopy& c) { c.Replace("templates/enemies/Enemy.json", R"("connectedBody": {"ref": "Hips"})", R"("connectedBody": {"ref": "Spine"})"); },
          {"templates/enemies/Enemy.json", "Enemy/Spine", "ConfigurableJoint.connectedBody", "own body"}},
    // A level's own override is its own fault.
    Fault{"LimbJoinedToItselfInALevel", "JointsJoinTwoBodies",
          [](const ContentCopy& c) {
              EditLevel(c, 2, [](Json& level) {
                  // Walks from the level to Enemies to Enemy2 and sets that instance's override
                  // for Head. The override gives Head an id and points its joint at that same id.
                  // The shared enemy template stays correct, so the report must name the level
                  // file and the path inside it.
                  ContentCopy::Child(ContentCopy::Child(level, "Enemies"), "Enemy2")["overrides"]["Head"] =
                      Json{{"id", "enemy2Head"},
                           {"components", Json::array({Json{{"type", "ConfigurableJoint"}, {"fields", {{"connectedBody", {{"ref", "enemy2Head"}}}}}}})}};
              });
          },
          {"levels/Level02.json", "Level02/Enemies/Enemy2/Head", "ConfigurableJoint.connectedBody", "own body"}},
    Fault{"JointWithoutBody", "JointsJoinTwoBodies",
          [](const ContentCopy& c) {
              // The edit puts this template in no level, yet its fault is expected in the report,
              // so the check cannot stop at templates that a level uses.
              c.Write("templates/props/Hinge.json", R"({"name": "Hinge", "components": [{"type": "HingeJoint"}]})");
          },
          {"templates/props/Hinge.json", "Hinge", "HingeJoint", "no Rigidbody"}},

    // What every level keeps.
    Fault{"EnemyLeftOutOfTheList", "EveryEnemyIsListed",
          [](const ContentCopy& c) { EditLevel(c, 3, [](Json& level) { Manager(level)["enemies"].erase(3); }); },
          {"levels/Level03.json", "Level03", "LevelManager.enemies", "leaves out Level03/Enemies/Enemy4"}},
    Fault{"EnemyListedTwice", "EveryEnemyIsListed",
          [](const ContentCopy& c) { EditLevel(c, 2, [](Json& level) { Manager(level)["enemies"].push_back(Json{{"ref", "enemy1"}}); }); },
          {"levels/Level02.json", "Level02", "LevelManager.enemies", "lists Level02/Enemies/Enemy1 2 times"}},
    Fault{"KeyNotNamed", "KeyAndFinishAreWired",
          [](const ContentCopy& c) { EditLevel(c, 1, [](Json& level) { Manager(level)["floatingKey"] = nullptr; }); },
          {"levels/Level01.json", "Level01", "LevelManager.floatingKey", "Level01/FloatingKey"}},
    Fault{"DoorNotNamed", "KeyAndFinishAreWired",
          [](const ContentCopy& c) { EditLevel(c, 1, [](Json& level) { Manager(level).erase("finishDoor"); }); },
          {"levels/Level01.json", "Level01", "LevelManager.finishDoor", "Level01/FinishDoor"}},
    Fault{"TwoFinishes", "KeyAndFinishAreWired",
          [](const ContentCopy& c) {
              // Level 4 already has its one finish, so the added child makes the count 2.
              EditLevel(c, 4, [](Json& level) { level["children"].push_back(Json{{"template", "templates/props/Finish.json"}}); });
          },
          {"levels/Level04.json", "Level04", "children", "2 finishes"}},
    Fault{"NoLevelManager", "KeyAndFinishAreWired",
          [](const ContentCopy& c) { EditLevel(c, 5, [](Json& level) { level.erase("components"); }); },
          {"levels/Level05.json", "Level05", "LevelManager", "none"}},
    Fault{"GroundOffItsLayer", "LayersAreRight",
          [](const ContentCopy& c) { EditLevel(c, 6, [](Json& level) { ContentCopy::Child(level, "Ground")["layer"] = 3; }); },
          {"levels/Level06.json", "Level06/Ground", "layer", "is 3", "layer 7"}},
    Fault{"PlatformOffItsLayer", "LayersAreRight",
          [](const ContentCopy& c) {
              // The first child of the group is Platform1, the object named in the expected
              // report. Its layer 0 must be reported against the wanted 14.
              EditLevel(c, 3, [](Json& level) { ContentCopy::Child(level, "Platforms")["children"][0]["layer"] = 0; });
          },
          {"levels/Level03.json", "Level03/Platforms/Platform1", "layer", "is 0", "layer 14"}},
    Fault{"InstantKillOffItsLayer", "LayersAreRight",
          [](const ContentCopy& c) {
              // Layer 7 is the right one for the ground, as the ground fault above shows. The rule
              // therefore has to judge a layer by the object's role and not by a list of layers in
              // use.
              EditLevel(c, 3, [](Json& level) { ContentCopy::Child(level, "Hazards")["children"][0]["layer"] = 7; });
          },
          {"levels/Level03.json", "Level03/Hazards/InstaKill1", "layer", "is 7", "layer 10"}},
    Fault{"NoHazardsGroup", "LayersAreRight",
          [](const ContentCopy& c) {
              EditLevel(c, 1, [](Json& level) {
                  Json& children = level["children"];
                  // value() with a default lets the search pass over children that carry no name
                  // of their own. The iterator goes to erase unchecked, so the level must have a
                  // Hazards child.
                  children.erase(std::find_if(children.begin(), children.end(), [](const Json& child) { return child.value("name", "") == "Hazards"; }));
              });
          },
          {"levels/Level01.json", "Level01", "children", "has no Hazards"}},
    Fault{"NoReplay", "EveryLevelHasAReplay", [](const ContentCopy& c) { c.Remove("replays/level05.txt"); },
          {"levels/Level05.json", "Level05", "replay", "no replays/level05.txt"}},
    Fault{"BrokenReplay", "EveryLevelHasAReplay", [](const ContentCopy& c) { c.Write("replays/level02.txt", "soon down 1 2\n"); },
          {"replays/level02.txt:1", "bad time"}},
};

// The fault's name becomes part of the test's name, so it has to be unique in the table and made
// of letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    OneEach, ContentFaultTest,
    ::testing::ValuesIn(Faults),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// A rule added to the checker comes with a fault that shows it working.
TEST(ContentCheckTest, EveryRuleHasAFaultItFinds) {
    // Only names are compared here; that a fault is really found is shown by ContentFaultTest. A
    // newly added rule fails this test, under its own name, until an entry in Faults carries that
    // name.
    for (const app::ContentRule& rule : app::ContentRules::All())
        EXPECT_TRUE(std::any_of(std::begin(Faults), std::end(Faults), [&](const Fault& fault) { return std::string(fault.rule) == rule.name; }))
            << rule.name;
}

// Every fault of the folder is reported, not only the first met.
TEST(ContentCheckTest, ReportsEveryFaultOfTheFolder) {
    ContentCopy content;
    // Two wrong fields in one file show that reading goes on after the first. The two removed
    // files below show the same for the references of one list.
    content.Replace("configs/levels/Level01.json", R"("LevelReward": 100)", R"("LevelReward": "lots")");
    content.Replace("configs/levels/Level01.json", R"("LevelName": 1)", R"("LevelName": true)");
    content.Remove("configs/levels/Level03.json");
    content.Remove("configs/levels/Level05.json");
    const CheckRun run = Check(content.Root());
    EXPECT_EQ(run.code, 1);
    EXPECT_THAT(run.errors, HasSubstr("LevelConfig: LevelReward"));
    EXPECT_THAT(run.errors, HasSubstr("LevelConfig: LevelName"));
    EXPECT_THAT(run.errors, HasSubstr("'configs/levels/Level03.json'"));
    EXPECT_THAT(run.errors, HasSubstr("'configs/levels/Level05.json'"));
    // Two bad fields and two missing files make 4. The total also guards against follow-on
    // reports, such as a second complaint about a level whose configuration did not load.
    EXPECT_THAT(run.errors, HasSubstr("4 problems"));
}

// The game itself refuses what the check refuses: a level the list names but that is gone.
TEST(ContentCheckTest, AHeadlessRunOnAMissingLevelExitsWithOne) {
    ContentCopy content;
    content.Remove("configs/levels/Level04.json");
    // The run gets a data folder of its own, apart from the content copy.
    test::ContentFolder data;
    AppOptions options;
    options.headless = true;
    options.frames = 1;
    options.contentDir = content.Root();
    options.dataDir = data.Root();
    std::ostringstream errors;
    // Run reports the refusal through its return value and the stream, so the test can read both
    // without starting a process.
    EXPECT_EQ(HeadlessRunner::Run(options, errors), 1);
    EXPECT_THAT(errors.str(), HasSubstr("configs/LevelConfigs.json: LevelConfigs: levels: missing asset 'configs/levels/Level04.json'"));
}

TEST(ContentCheckTest, AFolderThatIsNotThereFailsTheCheck) {
    // A wrong path must end as an ordinary failed check with a readable reason, not as an empty
    // folder that happens to have no faults.
    const CheckRun run = Check("/nonexistent/hiltfall-content");
    EXPECT_EQ(run.code, 1);
    EXPECT_THAT(run.errors, HasSubstr("no content folder"));
}

} // namespace
} // namespace hf::app
