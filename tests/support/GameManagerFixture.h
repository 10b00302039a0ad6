#pragma once
// A store over seven authored levels L0..L6 (LevelName 1..7), each with a template of
// its own named "L<n>", and a GameManager over them created as the content would.
#include <string>
#include <vector>

#include "support/GameStateFixture.h"
#include "game/GameEvents.h"
#include "game/Managers/GameManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "support/ContentFolder.h"

namespace hf::game::test {

class GameManagerFixture : public GameStateFixture {
protected:
    GameManagerFixture() {
        for (std::size_t i = 0; i < authored->levels.size(); ++i)
            content.Write("levels/L" + std::to_string(i) + ".json", R"({"name": "L)" + std::to_string(i) + R"("})");
        AttachTemplates();
    }

    // Templates are loaded through the world of the run that uses them.
    void AttachTemplates() {
        world->GetSystem<Assets>().SetRoot(content.Root());
        for (std::size_t i = 0; i < authored->levels.size(); ++i)
            authored->levels[i]->LevelPrefab =
                world->GetSystem<Assets>().Load<Template>("levels/L" + std::to_string(i) + ".json");
    }

    // The store, then the manager as the content makes it; the list is handed over
    // before its start, which builds the first level in the first frame.
    GameManager& Launch(bool enableDebugs = true) {
        CreateStore();
        content.Write("GameManager.json", std::string(R"({"name": "GameManager", "components": [{"type": "GameManager",)") +
                                              R"( "fields": {"enableDebugs": )" + (enableDebugs ? "true" : "false") + "}}]}");
        Object& object = world->Instantiate(*world->GetSystem<Assets>().Load<Template>("GameManager.json"));
        GameManager& manager = *object.GetComponent<GameManager>();
        manager.levelConfigs = authored;
        world->Frame(0.02f);
        return manager;
    }

    // The run after this one over the same saved record.
    GameManager& RelaunchGame() {
        world->SendApplicationQuit();
        auto kept = std::make_unique<MemoryPreferences>(*prefs);
        world = std::make_unique<World>();
        Install(std::move(kept));
        AttachTemplates();
        return Launch();
    }

    static std::string Built(const GameManager& manager) {
        return manager.LevelObject() ? manager.LevelObject()->Name() : "none";
    }
    // The pool as level numbers L<n>.
    std::vector<std::string> Pool() const {
        std::vector<std::string> pool;
        for (const auto& level : GameValues::LevelConfigs()) {
            // Appended, not "L" + ...: GCC 12 warns falsely (-Wrestrict) on that insert at the front.
            std::string name = "L";
            pool.push_back(name += std::to_string(level->LevelName - 1));
        }
        return pool;
    }

    // A level won at the door, then the next level.
    void WinAndRefresh() {
        GameEvents::IncreaseLevel.Raise();
        GameEvents::RefreshLevel.Raise();
        world->Frame(0.02f);
    }

    hf::test::ContentFolder content;
};

} // namespace hf::game::test
