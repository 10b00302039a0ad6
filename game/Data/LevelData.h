#pragma once
// Immutable record of one level attempt, carried to the level analytics.
namespace hf::game {

class LevelData {
public:
    enum class LevelResult { Undefined = 0, Lose = 1, Win = 2, Leave = 3 };
    enum class LevelType { normal = 0 };

    LevelData(int index, int levelCount, LevelType levelType, float currentProgress, LevelResult levelResult)
        : _index(index), _levelCount(levelCount), _currentProgress(currentProgress), _levelResult(levelResult),
          _levelType(levelType) {}

    // No producer sets it; analytics read the random flag from the game state instead.
    bool IsRandomLevel() const { return _isRandomLevel; }
    int Index() const { return _index; }
    int LevelCount() const { return _levelCount; }
    float CurrentProgress() const { return _currentProgress; }
    LevelResult _LevelResult() const { return _levelResult; }
    LevelType _LevelType() const { return _levelType; }

private:
    bool _isRandomLevel = false;
    int _index;
    int _levelCount;
    float _currentProgress;
    LevelResult _levelResult;
    LevelType _levelType;
};

} // namespace hf::game
