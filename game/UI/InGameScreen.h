#pragma once
// The screen shown while a level is played. It switches to the win screen when the
// level is won (also after the booster offer) and to the fail screen 1 s of game time
// after the player dies, and it reports the level's end on a failure and when the
// application quits, copying the level fields of the last level-start record.
#include "game/UI/BaseScreen.h"
#include "game/Data/LevelData.h"
#include "engine/core/Subscriptions.h"

namespace hf::game {

class InGameScreen : public BaseScreen {
public:
    static constexpr float FailDelaySeconds = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    static void DescribeFields(Binder<InGameScreen>& binder);

private:
    void Win();
    void Fail();
    Routine FailDelay();
    // Raises LevelFinishAnalytic with the start record's fields; without one (within the
    // first second of the first level) nothing is reported.
    void ReportLevelFinish(LevelData::LevelResult result, bool keepProgress);

    Subscriptions _subscriptions;
};

} // namespace hf::game
