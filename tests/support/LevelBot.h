#pragma once
// A player that plays the level now built closed-loop, through the pointer only: each
// frame it reads the game state and drags the on-screen joystick so the blade flies
// at the next enemy's head (any limb left once the head is off), then the hero's body
// to the key, then to the door, round platforms, and over saws and spikes by a lane high
// enough for the hanging body to clear them. It presses again whenever the blade has
// stuck or the hero has landed. Every event it posts is kept in the input-script format, so a
// run can be saved and replayed (same seed, same events, same game).
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/PointerInputSource.h"

namespace hf::game {
class BaseEnemy;
}

namespace hf::test {

class LevelBot : public PointerInputSource {
public:
    void Poll(UiSystem& ui, const Time& time) override;

    const std::vector<ScriptedPointer>& Events() const { return _events; }
    // The events as an input script, after the comment lines given.
    std::string Script(const std::vector<std::string>& comments) const;
    const std::string& Goal() const { return _goal; }

private:
    // Where the part that should touch the goal is, and where the goal is; false when
    // nothing is left to go for (the door has accepted the hero).
    bool NextGoal(Vec3& from, Vec3& to);
    void Post(UiSystem& ui, const Time& time, PointerPhase phase, const Vec2& scriptPosition);
    // A touch on an enemy counts only as it begins: after one the blade draws back a
    // little for a moment (`to` becomes that point) and then strikes anew.
    void StrikeAnew(const Time& time, const Vec3& from, Vec3& to);

    std::vector<ScriptedPointer> _events;
    bool _down = false;
    int _upFrames = 0;          // frames the finger has been up since the last lift
    int _upFramesWanted = 2;    // frames to stay up before pressing again
    int _stalls = 0;            // stalls in a row without progress
    float _stuckSince = -1;     // game time the blade stuck, or -1
    Vec3 _lastFrom{0};
    float _lastProgressTime = 0;
    Vec2 _lastDrag{0};
    float _detourUntil = 0;     // game time until which the bot climbs before going on
    std::string _goal;
    Ref<const game::BaseEnemy> _enemy;  // the enemy struck at, or none
    int _enemyHealth = 0;          // its health when last seen
    float _pressedSince = -1;      // game time the blade came close to it, or -1
    float _touchedAt = -1e9f;      // game time of the last touch on it
    Vec3 _drawBackTo{0};           // where the blade draws back to after that touch
    bool _gentle = false;  // the goal wants arriving, not striking
    bool _trace = std::getenv("HILTFALL_BOT_TRACE") != nullptr;  // prints the chase twice a second
};

} // namespace hf::test
