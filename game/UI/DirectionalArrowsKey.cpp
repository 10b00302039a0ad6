/*
 * Supplies the key arrow's viewpoint; without a camera nothing is placed.
 */
#include "game/UI/DirectionalArrowsKey.h"

#include "engine/core/World.h"
#include "engine/scene/Camera.h"

namespace hf::game {

void DirectionalArrowsKey::Place() {
    if (mainCamera) PlaceFrom(mainCamera->GetTransform().Position(), true);
}

} // namespace hf::game
