#pragma once
// Drives a spikes animator through an endless in-and-out cycle: after `waitTime`
// seconds of game time the animator is switched on, then "SpikesIn" follows every
// `inTime` + 1 and "SpikesOut" every `outTime` + 1 seconds of real time, in turn, so
// slow motion does not change the rhythm. The chain ends with the object.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace hf {
class Animator;
}

namespace hf::game {

class SpikesController : public Component {
public:
    static void DescribeFields(Binder<SpikesController>& binder);

    float animationSpeed = 0;
    float outTime = 0;
    float inTime = 0;
    float waitTime = 0;
    Ref<Animator> animator;

    void Awake() override;
    void Start() override;

private:
    Routine WaitToStart();
    Routine WaitToIn();
    Routine WaitToOut();
};

} // namespace hf::game
