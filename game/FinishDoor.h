#pragma once
// The level's finish door. It lets the hero through once the level manager has marked
// the key taken and every listed enemy dead; a contact while the key is missing pulses
// the key icon (at most once a second). Acceptance: the won flag, the controls off,
// the win report, the reward and level advance (paid by the win screen), the door
// opening with confetti, and 2 s later one of: the booster-weapon offer, the rate-us
// dialog, or the door's own finish (victory pose, door sound, Win 2.5 s later or at
// once when the offer's answer already finished the level).
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

namespace hf {
class Animator;
class AudioSource;
}

namespace hf::game {

class FinishDoor : public Component {
public:
    static constexpr float PulseInterval = 1.0f;   // game seconds
    static constexpr float DanceDelay = 2.0f;      // game seconds from acceptance to the branch
    static constexpr float WinDelay = 2.5f;        // game seconds from the pose to Win
    static constexpr int RateUsLevels[] = {6, 14, 21};  // stored level after the advance

    bool allEnemiesKilled = false;
    bool gotKey = false;

    bool Finished() const { return finished; }

    // The door's own finish: victory pose, door sound, then Win.
    void Finish();

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    static void DescribeFields(Binder<FinishDoor>& binder);

private:
    void FinishAnimation();
    void ReportWin();
    Routine WaitToDance();
    Routine WaitToFinish();
    bool NetworkReachable() const;

    Ref<Animator> animator;
    Ref<AudioSource> audioSource;
    Ref<Object> confetti;
    bool finished = false;
    float timer = 0;
    int levelCount = 0;
    Subscriptions _subscriptions;
};

} // namespace hf::game
