/*
 * Checks what a single file's load cannot see: what the boot scene's components list, the signs of
 * configured numbers, the folders on disk and the joints in built trees. The rules share no state
 * but the ContentUnderCheck handed to them, which loads assets, keeps each built tree for the next
 * rule and gathers the problems. A rule reports what it finds and goes on, but one whose list
 * cannot be reached has nothing more to read and returns.
 */
#include "app/ContentRules.h"

#include <algorithm>
#include <array>
#include <set>

#include "app/ContentUnderCheck.h"
#include "app/GameSession.h"
#include "app/LevelRules.h"
#include "game/UI/BaseScreen.h"
#include "game/Configs/LevelConfig.h"
#include "game/Configs/LevelConfigs.h"
#include "game/Configs/Weapons/WeaponDataConfig.h"
#include "game/Configs/Weapons/WeaponDataConfigs.h"
#include "game/Managers/GameManager.h"
#include "game/Data/ScreenData.h"
#include "game/ScreensController.h"
#include "game/Data/ScreensData.h"
#include "game/Weapons/WeaponController.h"
#include "engine/assets/Template.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Joint.h"

namespace hf::app {
namespace {

// The random pool leaves the first three levels out and never repeats the last one played.
constexpr std::size_t FewestLevels = 5;
// Every screen the game asks for by type; the first listed one is shown at start.
constexpr std::array ShownScreens{game::ScreenType::Lobby, game::ScreenType::InGame, game::ScreenType::Win,
                                  game::ScreenType::Fail,  game::ScreenType::RateUs, game::ScreenType::PopUp};
// Folders the game reads its assets from.
constexpr std::array NeededFolders{"scenes", "configs", "levels", "templates", "settings",
                                   "sounds", "sprites", "fonts",  "clips",     "materials"};

// Zero passes. A cost of -5 is reported as "-5 is negative; it must be 0 or more".
void ReportNegative(ContentUnderCheck& content, const ConfigAsset& config, const char* type, const char* field, int value) {
    if (value < 0) content.Report(config.AssetPath(), type, field, std::to_string(value) + " is negative; it must be 0 or more");
}

void CheckWeapon(ContentUnderCheck& content, const game::WeaponDataConfig& weapon) {
    const int index = static_cast<int>(weapon.weaponType);
    // The id follows from the enum's value, counted from one: value 0 needs "001" and value 2
    // needs "003". Reordering the enum therefore changes the ids the content must carry.
    const std::string id = "00" + std::to_string(index + 1);
    if (weapon.id != id)
        content.Report(weapon.AssetPath(), "WeaponDataConfig", "id",
                       "is \"" + weapon.id + "\"; a " + game::WeaponTypeNames[index] + " has the id \"" + id + "\"");
    if (!weapon.weaponPrefab) content.Report(weapon.AssetPath(), "WeaponDataConfig", "weaponPrefab", "names no template");
}

void CheckScreen(ContentUnderCheck& content, const game::ScreenData& screen) {
    // Built accepts a null template and returns null, so it can run before the prefab is tested. A
    // template that does not build also gives null, and then there is no root on which to look for
    // the component.
    Object* built = content.Built(screen.Prefab());
    if (!screen.Prefab()) content.Report(screen.AssetPath(), "ScreenData", "prefab", "names no template");
    else if (built && !built->GetComponent<game::BaseScreen>())
        content.Report(screen.AssetPath(), "ScreenData", "prefab", screen.Prefab()->AssetPath() + " has no screen component on its root");
}

struct JointFault {
    std::string field;
    const char* reason = nullptr;  // null when the joint is sound
};

// The joint's own body is tested first: with neither body set, the comparison after it would find
// null equal to null and blame connectedBody. A joint with a body but no connected one passes.
// Whatever is not a HingeJoint is named ConfigurableJoint, so a further joint type needs its own
// case here.
JointFault FaultOf(const Joint& joint) {
    const std::string type = dynamic_cast<const HingeJoint*>(&joint) ? "HingeJoint" : "ConfigurableJoint";
    if (!joint.Body()) return {type, "the joint's object has no Rigidbody to hold"};
    if (joint.ConnectedBody() == joint.Body()) return {type + ".connectedBody", "names the joint's own body; a joint joins two bodies"};
    return {};
}

} // namespace

const std::vector<ContentRule>& ContentRules::All() {
    // The rules run in this order, so it is also the order in which their problems are found and
    // listed.
    static const std::vector<ContentRule> rules{
        {"BootSceneExists", BootSceneExists},
        {"LevelListIsPlayable", LevelListIsPlayable},
        {"WeaponListHasEveryType", WeaponListHasEveryType},
        {"ScreenListHasEveryShownScreen", ScreenListHasEveryShownScreen},
        {"NumbersAreNotNegative", NumbersAreNotNegative},
        {"NeededFoldersHoldFiles", NeededFoldersHoldFiles},
        {"JointsJoinTwoBodies", JointsJoinTwoBodies},
        {"EveryEnemyIsListed", LevelRules::EveryEnemyIsListed},
        {"KeyAndFinishAreWired", LevelRules::KeyAndFinishAreWired},
        {"LayersAreRight", LevelRules::LayersAreRight},
        {"EveryLevelHasAReplay", LevelRules::EveryLevelHasAReplay},
    };
    return rules;
}

// The rules that search the boot scene return without a word when there is no tree, so a missing
// file has to be named here.
void ContentRules::BootSceneExists(ContentUnderCheck& content) {
    if (!std::filesystem::is_regular_file(content.Root() / GameSession::BootScene))
        content.Note(std::string(GameSession::BootScene) + ": missing: the game starts from this scene");
}

void ContentRules::LevelListIsPlayable(ContentUnderCheck& content) {
    const game::GameManager* manager = content.FindInBootScene<game::GameManager>("GameManager");
    // Null needs no report here: FindInBootScene has noted a missing component, and a missing or
    // refused scene is reported elsewhere.
    if (!manager) return;
    if (!manager->levelConfigs) {
        content.Report(GameSession::BootScene, content.PathOf(manager->GetObject()), "GameManager.levelConfigs", "names no level list");
        return;
    }
    const game::LevelConfigs& list = *manager->levelConfigs;
    // Counts templates, not entries: six entries that share four templates make four levels.
    // Entries without a level or a template are reported and not counted, so a faulty list can
    // also fall short of the minimum below.
    std::set<const Template*> distinct;
    for (std::size_t i = 0; i < list.levels.size(); ++i) {
        const auto& level = list.levels[i];
        if (!level) content.Report(list.AssetPath(), "LevelConfigs", "levels[" + std::to_string(i) + "]", "names no level");
        else if (!level->LevelPrefab) content.Report(level->AssetPath(), "LevelConfig", "LevelPrefab", "names no template");
        else distinct.insert(level->LevelPrefab.get());
    }
    // Five levels leave two in the random pool once the first three are taken out, so one can
    // still be drawn when the other was the last played.
    if (distinct.size() < FewestLevels)
        content.Report(list.AssetPath(), "LevelConfigs", "levels",
                       "holds " + std::to_string(distinct.size()) + " distinct levels; the game needs at least " +
                           std::to_string(FewestLevels) + " to draw from once the list is played through");
}

void ContentRules::WeaponListHasEveryType(ContentUnderCheck& content) {
    const game::WeaponController* controller = content.FindInBootScene<game::WeaponController>("WeaponController");
    if (!controller) return;
    if (!controller->weaponDataConfigs) {
        content.Report(GameSession::BootScene, content.PathOf(controller->GetObject()), "WeaponController.weaponDataConfigs",
                       "names no weapon list");
        return;
    }
    const game::WeaponDataConfigs& list = *controller->weaponDataConfigs;
    // The braces set every count to zero; without them the array would start with indeterminate
    // values.
    std::array<int, game::WeaponTypeCount> listed{};
    for (const auto& weapon : list.weaponConfigs)
        if (weapon) {
            // The enum's value is the index, the same one that picks the name from WeaponTypeNames
            // below. Null entries are skipped, so a type whose only entry is null shows up with a
            // count of 0.
            ++listed[static_cast<std::size_t>(weapon->weaponType)];
            CheckWeapon(content, *weapon);
        }
    // Runs after the whole list is counted, since a type can be wrong in both ways: 0 means it was
    // left out, 2 or more that it is repeated.
    for (int type = 0; type < game::WeaponTypeCount; ++type)
        if (listed[type] != 1)
            content.Report(list.AssetPath(), "WeaponDataConfigs", "weaponConfigs",
                           std::string("lists ") + game::WeaponTypeNames[type] + " " + std::to_string(listed[type]) +
                               " times; every weapon type is listed once");
}

void ContentRules::ScreenListHasEveryShownScreen(ContentUnderCheck& content) {
    const game::ScreensController* controller = content.FindInBootScene<game::ScreensController>("ScreensController");
    if (!controller) return;
    const game::ScreensData* list = controller->ListedScreens();
    if (!list) {
        content.Report(GameSession::BootScene, content.PathOf(controller->GetObject()), "ScreensController.screensData",
                       "names no screen list");
        return;
    }
    // A set, because only presence matters: a screen type listed twice is no problem to this rule.
    std::set<game::ScreenType> types;
    for (const auto& screen : list->List())
        if (screen) {
            types.insert(screen->ScreenType());
            CheckScreen(content, *screen);
        }
    // An empty list or a null first entry has no type to read and is passed over. The loop below
    // still reports an empty list, once for each shown screen.
    if (!list->List().empty() && list->List().front() && list->List().front()->ScreenType() != game::ScreenType::Lobby)
        content.Report(list->AssetPath(), "ScreensData", "list[0]", "the screen shown at start must be the Lobby");
    for (game::ScreenType type : ShownScreens)
        if (!types.contains(type))
            content.Report(list->AssetPath(), "ScreensData", "list", std::string("has no ") + game::ScreenTypeName(type) + " screen");
}

// Costs, unlock levels and rewards are added to and compared with the wallet and the
// stored level, which are never negative.
void ContentRules::NumbersAreNotNegative(ContentUnderCheck& content) {
    for (const std::string& file : content.JsonFiles("configs")) {
        // A refused file loads as null, and casting null gives null, so it falls through both
        // branches just as a configuration of another type does.
        const auto config = content.Load<ConfigAsset>(file);
        if (const auto weapon = std::dynamic_pointer_cast<game::WeaponDataConfig>(config)) {
            ReportNegative(content, *weapon, "WeaponDataConfig", "cost", weapon->cost);
            ReportNegative(content, *weapon, "WeaponDataConfig", "unlockLevel", weapon->unlockLevel);
        } else if (const auto level = std::dynamic_pointer_cast<game::LevelConfig>(config)) {
            ReportNegative(content, *level, "LevelConfig", "LevelReward", level->LevelReward);
            ReportNegative(content, *level, "LevelConfig", "LevelName", level->LevelName);
        }
    }
}

void ContentRules::NeededFoldersHoldFiles(ContentUnderCheck& content) {
    for (const char* folder : NeededFolders) {
        bool holdsFile = false;
        std::error_code error;
        // With the error_code overloads a folder that does not exist sets the error instead of
        // throwing, so it ends the loop and is reported like an empty one. A file at any depth
        // counts, whatever its extension, and the search stops once one is found.
        for (std::filesystem::recursive_directory_iterator it(content.Root() / folder, error), end; !error && it != end && !holdsFile;
             it.increment(error))
            holdsFile = it->is_regular_file();
        if (!holdsFile) content.Note(std::string(folder) + "/: holds no file; the game reads its assets from this folder");
    }
}

// A joint holds its own object's body to another: without the first there is nothing to
// hold, and a body joined to itself makes a ragdoll whose limb is its own parent. A fault
// a nested template carries is reported in that template, not again in every level using it.
void ContentRules::JointsJoinTwoBodies(ContentUnderCheck& content) {
    std::set<std::string> inTemplates;  // "path below the root: field: reason" of the templates' faults
    // Templates must come first: their faults have to be in the set before the scenes and levels
    // are compared with it.
    for (const char* folder : {"templates", "scenes", "levels"})
        for (const std::string& file : content.JsonFiles(folder)) {
            // A file that is refused or does not build gives no tree and is skipped. Building goes
            // through the cache, so trees made for earlier rules are used again.
            Object* tree = content.Built(content.Load<Template>(file));
            if (!tree) continue;
            std::vector<Joint*> joints;
            tree->GetComponentsInChildren(joints, true);
            for (const Joint* joint : joints) {
                const JointFault fault = FaultOf(*joint);
                if (!fault.reason) continue;
                const std::string path = content.PathOf(joint->GetObject());
                // Drops the root's name, which may differ where the template is nested:
                // "Enemy/Hips/Arm" becomes "Hips/Arm". For a joint on the root there is no '/',
                // and npos + 1 wraps to 0, which keeps the whole name.
                const std::string below = path.substr(path.find('/') + 1) + ": " + fault.field + ": " + fault.reason;
                // Compared as std::string, since two char pointers would compare addresses. Faults
                // inside the templates folder are all reported. In a level, "Level/Enemy/Hips/Arm"
                // is shortened to "Enemy/Hips/Arm" and matches the known "Hips/Arm" by its ending;
                // the added "/" keeps "LeftHips/Arm" from matching too. Field and reason are part
                // of the text, so a different fault on the same joint is still reported.
                if (folder == std::string("templates")) inTemplates.insert(below);
                else if (std::any_of(inTemplates.begin(), inTemplates.end(),
                                     [&](const std::string& known) { return below == known || below.ends_with("/" + known); }))
                    continue;
                content.Report(file, path, fault.field, fault.reason);
            }
        }
}

} // namespace hf::app
