// The recipes of docs/recipes.md, followed step by step on a copy of the content: done as
// written, the content check passes; with one step done wrong, it fails naming the field.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/ContentCopy.h"

namespace hf::test {
namespace {

using Json = nlohmann::json;

// One step of a recipe. Follow and StepOf find a step by its name, so names must be unique within
// a recipe.
struct Step {
    const char* name;
    std::function<void(const ContentCopy&)> apply;
};

// The steps run in the order listed, and later ones may rely on files that earlier ones made.
struct Recipe {
    const char* name;
    std::vector<Step> steps;
};

// Adds level 16 as a copy of level 15. The level needs all four parts: the template, the
// configuration naming it, the list entry naming the configuration, and a replay.
const Recipe AddLevel{
    "AddLevel",
    {{"template",
      [](const ContentCopy& c) {
          c.Copy("levels/Level15.json", "levels/Level16.json");
          // Until this edit the copied template still carries the name Level15.
          c.EditJson("levels/Level16.json", [](Json& level) { level["name"] = "Level16"; });
      }},
     {"config",
      [](const ContentCopy& c) {
          c.Write("configs/levels/Level16.json",
                  R"({"type": "LevelConfig", "fields": {"LevelPrefab": "levels/Level16.json", "LevelReward": 250, "LevelName": 16}})");
      }},
     {"list",
      [](const ContentCopy& c) {
          c.EditJson("configs/LevelConfigs.json", [](Json& list) { list["fields"]["levels"].push_back("configs/levels/Level16.json"); });
      }},
     // Stands in for scripts/make-replays.sh 16, which lets the bot play the level.
     {"replay", [](const ContentCopy& c) { c.Copy("replays/level15.txt", "replays/level16.txt"); }}}};

// Puts a new weapon in the place of JediSword instead of adding a further one: Weapon003 keeps its
// entry in the list and only its contents change. The copying steps must come before "remove",
// which deletes their sources.
const Recipe AddWeapon{
    "AddWeapon",
    {{"material", [](const ContentCopy& c) { c.Write("materials/weapons/Katana.json", R"({"color": "#d8dde6"})"); }},
     {"look",
      [](const ContentCopy& c) {
          c.Copy("templates/weapons/models/JediSword.json", "templates/weapons/models/Katana.json");
          // The copied look still names the old material until this replacement. The old material
          // file is not among those removed at the end, so forgetting this line would not show up
          // as a missing file.
          c.Replace("templates/weapons/models/Katana.json", "materials/weapons/JediSword.json", "materials/weapons/Katana.json");
      }},
     {"weapon",
      [](const ContentCopy& c) {
          c.Copy("templates/weapons/JediSword.json", "templates/weapons/Katana.json");
          c.Replace("templates/weapons/Katana.json", R"("name": "JediSword")", R"("name": "Katana")");
          // The weapon template includes the model by path. Without this line Katana would still
          // point at the old model, which the last step deletes.
          c.Replace("templates/weapons/Katana.json", "templates/weapons/models/JediSword.json", "templates/weapons/models/Katana.json");
      }},
     {"pictures",
      [](const ContentCopy& c) {
          c.Copy("sprites/weapons/JediSword.png", "sprites/weapons/Katana.png");
          c.Copy("sprites/weapons/JediSwordActive.png", "sprites/weapons/KatanaActive.png");
      }},
     {"config",
      [](const ContentCopy& c) {
          // Only the template and the two pictures change. The id stays "003", which the check
          // demands of this file; the WeaponUnderAnotherId case below shows what happens
          // otherwise.
          c.EditJson("configs/weapons/Weapon003.json", [](Json& config) {
              Json& fields = config["fields"];
              fields["weaponPrefab"] = "templates/weapons/Katana.json";
              fields["weaponImage"] = "sprites/weapons/Katana.png";
              fields["weaponImageActive"] = "sprites/weapons/KatanaActive.png";
          });
      }},
     {"boot", [](const ContentCopy& c) { c.Replace("scenes/Boot.json", "templates/weapons/JediSword.json", "templates/weapons/Katana.json"); }},
     {"shop", [](const ContentCopy& c) { c.Replace("templates/ui/Shop.json", "sprites/weapons/JediSword.png", "sprites/weapons/Katana.png"); }},
     {"booster",
      [](const ContentCopy& c) {
          c.Replace("templates/WeaponBooster.json", "templates/weapons/models/JediSword.json", "templates/weapons/models/Katana.json");
          c.Replace("templates/ui/PopUpScreen.json", "sprites/weapons/JediSwordActive.png", "sprites/weapons/KatanaActive.png");
      }},
     // Taking the old weapon's files away shows that no place still names them.
     {"remove",
      [](const ContentCopy& c) {
          // Without this step a forgotten reference would still find the old file and the check
          // would pass. The two WeaponLeftOut cases below depend on it for their "missing
          // template" reports.
          for (const char* file : {"templates/weapons/JediSword.json", "templates/weapons/models/JediSword.json",
                                   "sprites/weapons/JediSword.png", "sprites/weapons/JediSwordActive.png"})
              c.Remove(file);
      }}}};

// Makes a new prop template and then places one instance of it in level 3.
const Recipe AddProp{
    "AddProp",
    {{"template",
      [](const ContentCopy& c) {
          c.Write("templates/props/Crate.json", R"({
  "name": "Crate",
  "layer": 15,
  "components": [
    {"type": "Rigidbody", "fields": {"mass": 2, "constraints": 120}},
    {"type": "BoxCollider", "fields": {"size": [0.8, 0.8, 0.8]}},
    {"type": "MeshRenderer", "fields": {"kind": "Box", "size": [0.8, 0.8, 0.8], "material": "materials/Wood.json"}}
  ]
})");
      }},
     {"level",
      [](const ContentCopy& c) {
          c.EditJson("levels/Level03.json", [](Json& level) {
              // The crate goes into a new Props group, since the Hazards group wants layer 10 and
              // the crate is on 15. Its height of 0.4 is half the 0.8 box, so a box centred on its
              // origin has its underside at 0.4 - 0.4 = 0.
              level["children"].push_back(
                  Json::parse(R"({"name": "Props", "children": [{"template": "templates/props/Crate.json", "name": "Crate1", "position": [6, 0.4, 0]}]})"));
          });
      }}}};

// Pointers let the tests share the recipes without copying them, and the recipes last for the
// whole program.
const Recipe* const Recipes[] = {&AddLevel, &AddWeapon, &AddProp};

// One step of a recipe, to do it and then spoil it.
const Step& StepOf(const Recipe& recipe, const std::string& name) {
    for (const Step& step : recipe.steps)
        if (step.name == name) return step;
    // A misspelt step name ends in an exception that names the step and the recipe.
    throw std::runtime_error("no step " + name + " in " + recipe.name);
}

// Follows the recipe, with one step (by name) done another way.
CheckRun Follow(const Recipe& recipe, const char* changed = "", const std::function<void(const ContentCopy&)>& instead = {}) {
    ContentCopy content;
    // The changed step is replaced at its own place in the order and the later steps still run, so
    // they meet the spoiled content. An empty `instead` leaves the step out. A name that matches
    // no step changes nothing: the recipe is followed whole, which is how the default "" works and
    // why a misspelt name makes WrongStepTest fail on its exit code.
    for (const Step& step : recipe.steps)
        if (std::string(step.name) != changed) step.apply(content);
        else if (instead) instead(content);
    return CheckContent(content.Root());
}

class RecipeTest : public testing::TestWithParam<const Recipe*> {};

TEST_P(RecipeTest, FollowedAsWrittenPassesTheContentCheck) {
    const CheckRun run = Follow(*GetParam());
    // Each recipe starts from a fresh copy of the content, so recipes cannot lean on one another's
    // files.
    EXPECT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
}

INSTANTIATE_TEST_SUITE_P(Docs, RecipeTest, testing::ValuesIn(Recipes), [](const auto& info) { return std::string(info.param->name); });

// A recipe with one step spoiled, and the report that must follow. The `recipe` reference points
// at one of the constants above, so it stays valid however often the parameter is copied.
struct WrongStep {
    const char* name;
    const Recipe& recipe;
    const char* step;
    std::function<void(const ContentCopy&)> instead;  // nothing: the step is left out
    std::vector<std::string> named;                   // parts of one line of the check, in order
};

class WrongStepTest : public testing::TestWithParam<WrongStep> {};

TEST_P(WrongStepTest, FailsTheContentCheckNamingTheField) {
    const CheckRun run = Follow(GetParam().recipe, GetParam().step, GetParam().instead);
    // The code alone would not show that the right mistake was found, so the text below must match
    // as well.
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.Names(GetParam().named)) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Docs, WrongStepTest,
    testing::Values(
        WrongStep{"LevelWithoutReplay", AddLevel, "replay", {}, {"levels/Level16.json", "Level16", "replay", "replays/level16.txt"}},
        WrongStep{"LevelLeavingAnEnemyOut", AddLevel, "template",
                  [](const ContentCopy& c) {
                      // The replacement stands for the whole step, so it has to repeat the copy
                      // and the renaming before it spoils anything.
                      c.Copy("levels/Level15.json", "levels/Level16.json");
                      c.EditJson("levels/Level16.json", [](Json& level) {
                          level["name"] = "Level16";
                          // Drops the first enemy from the manager's list while the enemy itself
                          // stays in the level. The expected text stops at "Enemies/", so it does
                          // not depend on which enemy comes first.
                          ContentCopy::Fields(level, "LevelManager")["enemies"].erase(0);
                      });
                  },
                  {"levels/Level16.json", "Level16", "LevelManager.enemies", "leaves out Level16/Enemies/"}},
        WrongStep{"LevelConfigNamingNoTemplate", AddLevel, "config",
                  [](const ContentCopy& c) {
                      // The recipe creates Level16 only, so Level17 is a path with no file behind
                      // it.
                      c.Write("configs/levels/Level16.json",
                              R"({"type": "LevelConfig", "fields": {"LevelPrefab": "levels/Level17.json", "LevelReward": 250, "LevelName": 16}})");
                  },
                  {"configs/levels/Level16.json", "LevelConfig", "LevelPrefab", "missing asset 'levels/Level17.json'"}},
        WrongStep{"WeaponUnderAnotherId", AddWeapon, "config",
                  [](const ContentCopy& c) {
                      // Does the step properly first and then changes one field, so that the id is
                      // the only thing wrong.
                      StepOf(AddWeapon, "config").apply(c);
                      c.EditJson("configs/weapons/Weapon003.json", [](Json& config) { config["fields"]["id"] = "007"; });
                  },
                  {"configs/weapons/Weapon003.json", "WeaponDataConfig", "id", "\"003\""}},
        WrongStep{"WeaponLeftOutOfTheBootScene", AddWeapon, "boot", {},
                  {"scenes/Boot.json", "template", "missing template 'templates/weapons/JediSword.json'"}},
        WrongStep{"WeaponLeftOutOfTheBooster", AddWeapon, "booster", {},
                  {"templates/WeaponBooster.json", "template", "missing template 'templates/weapons/models/JediSword.json'"}},
        WrongStep{"WeightlessProp", AddProp, "template",
                  [](const ContentCopy& c) {
                      // The prop is cut down to its name, layer and body, with the mass at 0,
                      // which the check refuses because it must be greater than 0.
                      c.Write("templates/props/Crate.json",
                              R"({"name": "Crate", "layer": 15, "components": [{"type": "Rigidbody", "fields": {"mass": 0}}]})");
                  },
                  {"templates/props/Crate.json", "Crate", "Rigidbody.mass", "greater than 0"}},
        WrongStep{"PropAmongTheHazards", AddProp, "level",
                  [](const ContentCopy& c) {
                      c.EditJson("levels/Level03.json", [](Json& level) {
                          // The same crate at the same position, but under Hazards. The prop is
                          // sound by itself; the group it stands in makes its layer 15 wrong.
                          ContentCopy::Child(level, "Hazards")["children"].push_back(
                              Json::parse(R"({"template": "templates/props/Crate.json", "name": "Crate1", "position": [6, 0.4, 0]})"));
                      });
                  },
                  {"levels/Level03.json", "Level03/Hazards/Crate1", "layer", "is 15", "layer 10"}}),
    [](const testing::TestParamInfo<WrongStep>& info) { return std::string(info.param.name); });

} // namespace
} // namespace hf::test
