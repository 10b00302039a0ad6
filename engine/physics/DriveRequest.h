#pragma once
// What a joint's angular drive is asked to do. The joint keeps it whether or not its
// constraint is built, so a drive asked for early, or across a rebuild, carries on.
#include "engine/core/MathUtil.h"

namespace hf::physics {

struct DriveRequest {
    bool on = false;
    Quat target{1, 0, 0, 0};  // the body's rotation relative to the connected body
    float rate = 0;           // 1/s: the share of the remaining angle turned per second
    float maxTorque = 0;      // newton-metres
};

} // namespace hf::physics
