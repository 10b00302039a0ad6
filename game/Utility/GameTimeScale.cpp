/*
 * Both setters share one hidden flag; a scale asked for while it is set is dropped, not remembered
 * for later.
 */
#include "game/Utility/GameTimeScale.h"

#include "engine/core/Time.h"

namespace hf::game {

void GameTimeScale::Set(Time& time, float scale) { time.timeScale = _gameHidden ? 0 : scale; }

void GameTimeScale::SetGameHidden(Time& time, bool hidden) {
    _gameHidden = hidden;
    time.timeScale = hidden ? 0 : 1;
}

} // namespace hf::game
