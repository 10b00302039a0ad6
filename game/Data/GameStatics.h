#pragma once
// The game's process-wide values (the hub's subscribers, the static flags and records,
// the game-state store's record and tallies) outlive every World. Whatever plays more
// than one game in one process (the test programme, the level player) calls Reset
// before each, so each starts as a new process would.
namespace hf::game {

class GameStatics {
public:
    GameStatics() = delete;

    static void Reset();

private:
    static void ClearArrowHooks();
};

} // namespace hf::game
