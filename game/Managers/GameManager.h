#pragma once
// Chooses the level to play and owns its instance. Levels come in the authored order
// of the level list; once the stored level passes its end the game turns to random
// mode for good: levels are drawn from a pool of the authored list minus its first
// three, without repeats until the pool is used up, never the level just built.
//
// Every creation rebuilds the player, counts the creation in the saved record and
// reports the level start 1 s of game time later. RefreshLevel builds the next level,
// RestartSameLevel a new copy of the same one; the old level and player stay in the
// scene (and hear what is raised) until the end of that frame.
#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

namespace hf::game {

class LevelConfig;
class LevelConfigs;

class GameManager : public Component {
public:
    static Ref<GameManager> Instance() { return _instance; }

    std::shared_ptr<LevelConfigs> levelConfigs;  // content: the authored list
    // Set by the finish door (FinishDoor), cleared by the player's death; a level start leaves it alone.
    static inline bool isWon = false;

    const std::shared_ptr<game::LevelConfig>& LevelConfig() const { return _levelConfig; }
    const Ref<Object>& LevelObject() const { return _levelObject; }  // the level now built

    // Raises StartGame, then shows the in-game screen; from every press on the touch surface.
    void StartGame();
    // RefreshLevel: the stored level (already advanced by a win) replaces the level.
    void LevelRefresh();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static void DescribeFields(Binder<GameManager>& binder);

private:
    // RestartSameLevel: a new copy of the level now built, the pool untouched.
    void LevelRestart();
    void CreateLevel(int level, bool sameLevel);
    void BuildLevel(const std::shared_ptr<game::LevelConfig>& config);
    // A pool position, or -1 when even a refill leaves the pool empty.
    int GetLevelFromList();
    int ReRoll();
    void RemoveLevelFromList(int position);
    void RecordCurrentScreenInGame();
    void LevelStartAnalytic();
    Routine WaitForLevelStartAnalytics();

    static inline Ref<GameManager> _instance;

    bool enableDebugs = false;
    Ref<Object> _levelObject;
    std::shared_ptr<game::LevelConfig> _levelConfig;
    std::shared_ptr<game::LevelConfig> currentLevelConfig;
    int _currentLevel = -1;
    int _levelCount = 0;
    // The random pool: from start on the saved record's own list.
    std::vector<std::shared_ptr<game::LevelConfig>>* levels = nullptr;
    Subscriptions _subscriptions;
};

} // namespace hf::game
