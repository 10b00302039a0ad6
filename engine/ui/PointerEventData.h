#pragma once
// One pointer event as the UI delivers it. Positions are pixels of the actual
// screen, x right and y up from the bottom-left corner.
#include "engine/core/MathUtil.h"
#include "engine/core/Ref.h"

namespace hf {

class Object;

enum class PointerPhase { Down, Drag, Up };

struct PointerEventData {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};  // since the previous event of the same press
    // The object under the pointer at this event (empty when nothing is hit).
    Ref<Object> hitObject;
};

} // namespace hf
