/*
 * Each Update overwrites this object's position with the target's, so targetTransform must be set
 * before the first one.
 */
#include "game/Follow.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace hf::game {

void Follow::DescribeFields(Binder<Follow>& binder) { binder.Field("targetTransform", &Follow::targetTransform); }

void Follow::Update() { GetTransform().SetPosition(targetTransform->GetTransform().Position()); }

} // namespace hf::game
