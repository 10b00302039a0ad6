#pragma once
// The simple finish line: the first body part of the hero to cross it strikes the
// victory pose, sets off the confetti and raises Win `time` game seconds later. No
// gate, no report, no reward and no level advance.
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
