/*
 * Builds the level to play and swaps it when RefreshLevel or RestartSameLevel is raised. Start
 * points levels at the list kept by GameValues and builds the first level; a swap destroys the old
 * object, runs CreateLevel, then raises StartLevel and StartGame. CreateLevel picks a config by
 * authored index or by a draw from the pool, and BuildLevel instantiates it. Until Start has found
 * authored levels, levels is null and the swap methods do nothing.
 */
#include "game/Managers/GameManager.h"

#include "game/Configs/LevelConfig.h"
#include "game/Configs/LevelConfigs.h"
#include "game/Creators/CharacterCreator.h"
#include "game/Data/LevelData.h"
#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "game/Managers/UiManager.h"
#include "game/ScreensController.h"
#include "game/UI/ShopScreen.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace hf::game {

// How many authored levels open the game and never come back in random mode.
constexpr int TutorialLevels = 3;

void GameManager::DescribeFields(Binder<GameManager>& binder) {
    binder.Field("enableDebugs", &GameManager::enableDebugs).Field("levelConfigs", &GameManager::levelConfigs);
}

void GameManager::Awake() {
    _instance = this;
    // Errors stay visible: the log never silences them. Multi-touch needs no switch:
    // the UI routes one pointer at a time.
    Log::SetEnabled(enableDebugs);
}

void GameManager::OnEnable() {
    _subscriptions.Add(GameEvents::RefreshLevel, this, &GameManager::LevelRefresh);
    _subscriptions.Add(GameEvents::RestartSameLevel, this, &GameManager::LevelRestart);
}

void GameManager::OnDisable() { _subscriptions.Clear(); }

void GameManager::Start() {
    if (!levelConfigs || levelConfigs->levels.empty()) {
        Log::Error("GameManager '" + GetObject().Name() + "' has no levels in levelConfigs; no level is built");
        return;
    }
    // A pointer and not a copy, so refills and removals made through it change the list in
    // GameValues itself.
    levels = &GameValues::GetLevelList();
    _levelCount = GameValues::GetLevelCount();
    CreateLevel(GameValues::GetCurrentLevel(), false);
    if (_levelConfig) GameEvents::StartLevel.Raise(*_levelConfig);
}

// A missing UiManager or screens controller skips the screen change but not the event.
void GameManager::StartGame() {
    GameEvents::StartGame.Raise();
    const Ref<UiManager> ui = UiManager::Instance();
    if (ui && ui->ScreensController()) ui->ScreensController()->ActivateCertainScreen(ScreenType::InGame);
}

void GameManager::LevelRefresh() {
    if (!levels) return;  // never started: there is no level to replace
    RecordCurrentScreenInGame();
    if (_levelObject) GetWorld().Destroy(*_levelObject);
    GameValues::finished = false;
    _currentLevel = GameValues::GetCurrentLevel();
    CreateLevel(_currentLevel, false);
    if (_levelConfig) GameEvents::StartLevel.Raise(*_levelConfig);
    GameEvents::StartGame.Raise();
    GameValues::ResetLevelValues();
}

void GameManager::LevelRestart() {
    if (!levels) return;
    RecordCurrentScreenInGame();
    if (_levelObject) GetWorld().Destroy(*_levelObject);
    CreateLevel(_currentLevel, true);
    GameValues::finished = false;
    if (_levelConfig) GameEvents::StartLevel.Raise(*_levelConfig);
    GameEvents::StartGame.Raise();
    GameValues::ResetLevelValues();
}

void GameManager::RecordCurrentScreenInGame() {
    const Ref<UiManager> ui = UiManager::Instance();
    if (ui && ui->ScreensController()) ui->ScreensController()->SetCurrentScreen(ScreenType::InGame);
}

void GameManager::CreateLevel(int level, bool sameLevel) {
    if (const Ref<ShopScreen> shop = ShopScreen::Instance()) shop->UnhideShop();
    if (Ref<CharacterCreator> creator = CharacterCreator::Instance()) creator->CreatePlayer();
    _currentLevel = level;
    _levelCount = PlayerData::CountUp(_levelCount);
    const int authoredCount = static_cast<int>(levelConfigs->levels.size());
    // Indexes start at 0: with 10 authored levels, 9 is still built from the list and 10 turns
    // random mode on. This also keeps the authored lookup below within the list.
    if (level >= authoredCount) GameValues::SetRandomLevel(true);
    GameValues::SetLevelCount(_levelCount);

    if (GameValues::GetRandomLevel()) {
        std::shared_ptr<game::LevelConfig> config;
        // In random mode _currentLevel is a pool position, and the drawn entry has left the pool.
        // After drawing 1 from A, B, C, position 1 holds C, so a restart must take B from
        // currentLevelConfig.
        if (sameLevel) {
            config = currentLevelConfig;
        } else {
            _currentLevel = GetLevelFromList();
            // Copying the shared pointer keeps the config alive after its entry is erased. A
            // result of -1 leaves it null, and BuildLevel then builds nothing.
            if (_currentLevel >= 0) config = (*levels)[_currentLevel];
        }
        BuildLevel(config);
        if (!sameLevel) RemoveLevelFromList(_currentLevel);
    } else {
        BuildLevel(levelConfigs->levels[std::max(0, _currentLevel)]);
        RemoveLevelFromList(_currentLevel);
    }
    // On the manager, not the level, so destroying the level does not end it.
    StartRoutine(WaitForLevelStartAnalytics());
}

void GameManager::BuildLevel(const std::shared_ptr<game::LevelConfig>& config) {
    _levelConfig = config;
    currentLevelConfig = config;
    // Emptied first, so that a build that fails does not leave LevelObject() naming the level
    // being replaced.
    _levelObject = {};
    if (!config || !config->LevelPrefab) {
        if (_currentLevel < 0) return;  // an empty pool, reported at the draw
        Log::Error("GameManager: level " + std::to_string(_currentLevel) + " has no LevelPrefab; nothing is built");
        return;
    }
    _levelObject = &GetWorld().Instantiate(*config->LevelPrefab);
}

int GameManager::GetLevelFromList() {
    GameValues::SetRandomLevel(true);
    if (levels->empty()) {
        *levels = levelConfigs->levels;
        // With 10 authored levels the refill leaves 7. The min keeps a list of two from being
        // erased past its end; it ends up empty, which gives -1 below.
        levels->erase(levels->begin(), levels->begin() + std::min<std::size_t>(TutorialLevels, levels->size()));
    }
    if (levels->empty()) {
        Log::Error("GameManager: the random pool is empty after a refill (the level list needs more than " +
                   std::to_string(TutorialLevels) + " levels); no level is built");
        return -1;
    }
    return ReRoll();
}

int GameManager::ReRoll() {
    const int poolSize = static_cast<int>(levels->size());
    // BuildLevel has not run yet, so currentLevelConfig is still the previous level. A refill can
    // bring that level back into the pool, which is when this test matters.
    const auto isCurrent = [this](const auto& entry) { return entry == currentLevelConfig; };
    // A pool holding nothing but the level just played would make the draw spin forever.
    const bool anyOther = std::any_of(levels->begin(), levels->end(), [&](const auto& e) { return !isCurrent(e); });
    if (!anyOther)
        Log::Warning("GameManager: the random pool holds only the level just played; it is played again");
    // With A, B, C in the pool and B just played, a draw of 1 is thrown away and 0 or 2 ends the
    // loop. If anyOther is false, the first draw stands.
    do {
        _currentLevel = GetRandom().Range(0, poolSize);
    } while (anyOther && isCurrent((*levels)[_currentLevel]));
    return _currentLevel;
}

// A position outside the pool, such as the -1 of an empty one, erases nothing, yet the list is
// still handed to GameValues.
void GameManager::RemoveLevelFromList(int position) {
    if (!levels->empty() && position >= 0 && position < static_cast<int>(levels->size()))
        levels->erase(levels->begin() + position);
    GameValues::RefreshLevelList(*levels);
}

Routine GameManager::WaitForLevelStartAnalytics() {
    co_await WaitSeconds(1.0f);
    LevelStartAnalytic();
}

// Config and count are read after the wait, so the report describes the level in place at that
// moment; with no config nothing is raised.
void GameManager::LevelStartAnalytic() {
    if (!_levelConfig) return;
    const LevelData data(_levelConfig->LevelName, _levelCount, LevelData::LevelType::normal, 0,
                         LevelData::LevelResult::Undefined);
    GameEvents::LevelStartAnalytic.Raise(data);
}

} // namespace hf::game
