#pragma once
// The simple finish line: the first body part of the hero to cross it strikes the
// victory pose, sets off the confetti and raises Win `time` game seconds later. No
// gate and no report; like the door it marks the level won, and the win screen pays
// the level and advances the stored level.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace hf::game {

class Finish : public Component {
public:
    bool Finished() const { return finished; }

    void OnTriggerEnter(Collider& other) override;

    static void DescribeFields(Binder<Finish>& binder);

private:
    Routine WaitToFinish();

    Ref<Object> confetti;
    float time = 0;
    bool finished = false;
};

} // namespace hf::game
