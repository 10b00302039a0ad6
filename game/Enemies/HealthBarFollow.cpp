/*
 * Places its object at the target's position plus offset every Update: target (2, 0, 3) with
 * offset (0, 2, 0) gives (2, 2, 3). Without a target it stays put.
 */
#include "game/Enemies/HealthBarFollow.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace hf::game {

void HealthBarFollow::DescribeFields(Binder<HealthBarFollow>& binder) {
    binder.Field("targetTransform", &HealthBarFollow::targetTransform).Field("offset", &HealthBarFollow::offset);
}

void HealthBarFollow::Update() {
    if (targetTransform) GetTransform().SetPosition(targetTransform->GetTransform().Position() + offset);
}

} // namespace hf::game
