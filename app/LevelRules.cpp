/*
 * Checks the levels named in the boot scene's list against what the game needs to make them
 * playable. Each public rule hands a check to ForEachLevel, which builds the level trees one after
 * another and passes each on with its root, manager and place in the list. Findings go to the
 * ContentUnderCheck and do not stop the walk, so one pass can report several problems in several
 * levels. The rules share no state of their own and can run in any order.
 */
#include "app/LevelRules.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "app/ContentUnderCheck.h"
#include "game/Configs/LevelConfig.h"
#include "game/Configs/LevelConfigs.h"
#include "game/Enemies/BaseEnemy.h"
#include "game/Enemies/JointController.h"
#include "game/Finish.h"
#include "game/FinishDoor.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/LevelManager.h"
#include "game/Player/CollisionDetection.h"
#include "game/Props/FloatingKey.h"
#include "game/Props/Saw.h"
#include "game/Props/Spikes.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/InputScript.h"

namespace hf::app {
namespace {

// The other layers compared in this file come from the game's own constants; these three are
// written out here and have to follow the content if its layers are renumbered.
constexpr int WallLayer = 11;
constexpr int CeilingLayer = 12;
constexpr int MovingHazardLayer = 15;  // saws and spikes: props that hurt by their own bodies

// Made for one call of a check and gone after it. The root and the manager are borrowed from the
// built tree, so a check must not keep them.
struct Level {
    int number;  // its place in the list, from 1
    std::string file;
    Object& root;
    game::LevelManager* manager;  // on the root; null when it has none
    std::string rootPath;
};

// Every listed level whose tree builds (one that does not is reported by its load).
void ForEachLevel(ContentUnderCheck& content, const std::function<void(const Level&)>& check) {
    const game::GameManager* manager = content.FindInBootScene<game::GameManager>("GameManager");
    // Without a GameManager or its list there is no level to visit, and the rules report nothing.
    if (!manager || !manager->levelConfigs) return;
    const auto& levels = manager->levelConfigs->levels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // An empty entry is skipped but keeps its place: in a list of A, nothing, B, level B is
        // still number 3 and is matched with replays/level03.txt.
        if (!levels[i]) continue;
        Object* root = content.Built(levels[i]->LevelPrefab);
        if (root)
            check({static_cast<int>(i) + 1, levels[i]->LevelPrefab->AssetPath(), *root,
                   root->GetComponent<game::LevelManager>(), content.PathOf(*root)});
    }
}

template <class C>
std::vector<C*> AllIn(const Object& root) {
    std::vector<C*> found;
    root.GetComponentsInChildren(found, true);
    return found;
}

template <class C>
std::size_t CountIn(const Object& root) {
    return AllIn<C>(root).size();
}

// Compares addresses, so two enemies of the same kind are told apart. The caller must have made
// sure that level.manager is not null. Exactly one match is the silent case.
void CheckListedOnce(ContentUnderCheck& content, const Level& level, const game::BaseEnemy& enemy) {
    const auto& listed = level.manager->enemies;
    const auto times = std::count_if(listed.begin(), listed.end(), [&](const Ref<game::BaseEnemy>& entry) { return entry.Get() == &enemy; });
    const std::string path = content.PathOf(enemy.GetObject());
    if (times == 0)
        content.Report(level.file, level.rootPath, "LevelManager.enemies", "leaves out " + path + ": the door would open while it lives");
    else if (times > 1)
        content.Report(level.file, level.rootPath, "LevelManager.enemies",
                       "lists " + path + " " + std::to_string(times) + " times: its death takes out one, so the door never opens");
}

void CheckKey(ContentUnderCheck& content, const Level& level) {
    const std::vector<game::FloatingKey*> keys = AllIn<game::FloatingKey>(level.root);
    if (keys.size() > 1) content.Report(level.file, level.rootPath, "children", std::to_string(keys.size()) + " keys; a level has one at most");
    // With several keys the reference is compared with the first one found, so such a level can
    // get this report as well as the one on the count.
    if (!keys.empty() && level.manager->floatingKey.Get() != keys.front())
        content.Report(level.file, level.rootPath, "LevelManager.floatingKey",
                       "does not name the level's key " + content.PathOf(keys.front()->GetObject()));
}

void CheckFinish(ContentUnderCheck& content, const Level& level) {
    const std::vector<game::FinishDoor*> doors = AllIn<game::FinishDoor>(level.root);
    // Doors and plain finishes are added up, so one of each makes 2 and is reported, as is a level
    // with neither. A level with just a Finish passes here and skips the door checks below.
    const std::size_t finishes = doors.size() + CountIn<game::Finish>(level.root);
    if (finishes != 1)
        content.Report(level.file, level.rootPath, "children",
                       std::to_string(finishes) + " finishes; a level has one FinishDoor or one Finish");
    if (doors.size() == 1 && level.manager->GetFinishDoor() != doors.front())
        content.Report(level.file, level.rootPath, "LevelManager.finishDoor",
                       "does not name the level's door " + content.PathOf(doors.front()->GetObject()));
    if (!level.manager->finishPosition)
        content.Report(level.file, level.rootPath, "LevelManager.finishPosition", "names nothing; the finish arrow points there");
    if (!doors.empty() && level.manager->enemies.empty() && !level.manager->floatingKey)
        content.Report(level.file, level.rootPath, "LevelManager.enemies",
                       "is empty and the level has no key: nothing ever opens the door");
}

void CheckLayer(ContentUnderCheck& content, const Level& level, const Object& object, int layer, const char* what) {
    if (object.Layer() != layer)
        content.Report(level.file, content.PathOf(object), "layer",
                       "is " + std::to_string(object.Layer()) + "; " + what + " is on layer " + std::to_string(layer));
}

// Reports a missing child itself, so callers simply pass over a null result.
const Object* Child(ContentUnderCheck& content, const Level& level, const char* name) {
    const Object* child = level.root.FindChild(name);
    if (!child) content.Report(level.file, level.rootPath, "children", std::string("has no ") + name);
    return child;
}

// A fixed hazard is an instant-kill block that stays put; a saw or spikes hurt through
// their own one body on the moving-hazard layer.
void CheckHazard(ContentUnderCheck& content, const Level& level, const Object& hazard) {
    const std::vector<Rigidbody*> bodies = AllIn<Rigidbody>(hazard);
    // Neither a saw nor spikes inside means a fixed hazard, checked on its own layer. For a saw or
    // spikes the layer is read from the object that carries the body, which may be a child of the
    // hazard. The body count has to be settled first: with 0 bodies front() would have nothing to
    // return, and with 2 it would be unclear which one to check.
    if (CountIn<game::Saw>(hazard) + CountIn<game::Spikes>(hazard) == 0) {
        CheckLayer(content, level, hazard, game::JointController::InstaKillLayer, "an instant-kill hazard");
        if (!bodies.empty()) content.Report(level.file, content.PathOf(hazard), "Rigidbody", "an instant-kill hazard has no body: it stays where it is");
    } else if (bodies.size() != 1) {
        content.Report(level.file, content.PathOf(hazard), "Rigidbody", std::to_string(bodies.size()) + " bodies; a saw or spikes move one");
    } else {
        CheckLayer(content, level, bodies.front()->GetObject(), MovingHazardLayer, "a saw's or spikes' body");
    }
}

} // namespace

void LevelRules::EveryEnemyIsListed(ContentUnderCheck& content) {
    ForEachLevel(content, [&](const Level& level) {
        // A level without a manager is left to KeyAndFinishAreWired, which reports it, so the same
        // gap is not reported twice.
        if (!level.manager) return;
        // The match is made both ways: first each enemy in the tree is looked up in the list, then
        // the list is searched for entries that name nothing.
        for (const game::BaseEnemy* enemy : AllIn<game::BaseEnemy>(level.root)) CheckListedOnce(content, level, *enemy);
        const auto& listed = level.manager->enemies;
        for (std::size_t i = 0; i < listed.size(); ++i)
            if (!listed[i]) content.Report(level.file, level.rootPath, "LevelManager.enemies[" + std::to_string(i) + "]", "names no enemy");
    });
}

void LevelRules::KeyAndFinishAreWired(ContentUnderCheck& content) {
    ForEachLevel(content, [&](const Level& level) {
        if (!level.manager) {
            content.Report(level.file, level.rootPath, "LevelManager", "the level's root has none");
            return;
        }
        // Both checks dereference the manager, hence the return above.
        CheckKey(content, level);
        CheckFinish(content, level);
    });
}

void LevelRules::LayersAreRight(ContentUnderCheck& content) {
    ForEachLevel(content, [&](const Level& level) {
        const struct {
            const char* name;
            int layer;
        } frame[] = {{"Ground", game::CollisionDetection::GroundLayer}, {"WallLeft", WallLayer}, {"WallRight", WallLayer}, {"Ceiling", CeilingLayer}};
        for (const auto& part : frame)
            if (const Object* object = Child(content, level, part.name)) CheckLayer(content, level, *object, part.layer, part.name);
        // Looks at the direct children; the layer of the Platforms object itself is not compared.
        if (const Object* platforms = Child(content, level, "Platforms"))
            for (const auto& platform : platforms->Children())
                CheckLayer(content, level, *platform, game::CollisionDetection::PlatformLayer, "a platform");
        if (const Object* hazards = Child(content, level, "Hazards"))
            for (const auto& hazard : hazards->Children()) CheckHazard(content, level, *hazard);
    });
}

// Replays are named by the level's place in the list: replays/level04.txt plays the fourth.
void LevelRules::EveryLevelHasAReplay(ContentUnderCheck& content) {
    ForEachLevel(content, [&](const Level& level) {
        // The number is padded to two digits, so level 4 gives "replays/level04.txt", 19
        // characters and the terminator; level 100 would simply take three digits.
        char name[32];
        std::snprintf(name, sizeof name, "replays/level%02d.txt", level.number);
        if (!std::filesystem::is_regular_file(content.Root() / name)) {
            content.Report(level.file, level.rootPath, "replay", std::string("no ") + name + " plays this level through");
            return;
        }
        try {
            // Asks that the script loads and holds at least one event; nothing is played here, so
            // whether it wins the level is not decided by this rule.
            if (InputScript::Load(content.Root() / name).Events().empty())
                content.Report(level.file, level.rootPath, "replay", std::string(name) + " holds no input");
        } catch (const ContentError& error) {
            // The loader's own message is passed on as it is, and the walk goes on to the next
            // level.
            content.Note(error.what());
        }
    });
}

} // namespace hf::app
