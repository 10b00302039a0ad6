/*
 * Closes the gap to the hips in a straight line, with a step that does not depend on frame time.
 */
#include "game/Player/HipsOffset.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace hf::game {

void HipsOffset::DescribeFields(Binder<HipsOffset>& binder) { binder.Field("hipsTransform", &HipsOffset::hipsTransform).Field("delay", &HipsOffset::delay); }

void HipsOffset::Update() {
    Transform& own = GetTransform();
    const Vec3 position = own.Position();
    const Vec3 toHips = hipsTransform->GetTransform().Position() - position;
    const float distance = glm::length(toHips);
    // The zero test keeps the division below from dividing by zero. With delay 0.5, a gap of 0.3
    // closes at once and a gap of 2 shrinks to 1.5.
    if (distance == 0 || (delay >= 0 && distance <= delay)) own.SetPosition(position + toHips);
    else own.SetPosition(position + toHips / distance * delay);
}

} // namespace hf::game
