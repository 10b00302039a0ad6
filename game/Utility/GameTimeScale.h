#pragma once
// The one way the game sets the time scale. While the social SDK covers the game,
// time stays stopped whatever else asks (slow motion ending, a level reset); when the
// SDK shows the game again, time runs at 1 at once, ending any slow motion early.
namespace hf {
class Time;
}

namespace hf::game {

class GameTimeScale {
public:
    GameTimeScale() = delete;

    static void Set(Time& time, float scale);
    static void SetGameHidden(Time& time, bool hidden);
    static bool GameHidden() { return _gameHidden; }
    // A new run: the game is shown.
    static void Reset() { _gameHidden = false; }

private:
    static inline bool _gameHidden = false;
};

} // namespace hf::game
