/*
 * Gathers the registration calls of the engine modules and the game in one function, which main
 * runs before anything else.
 */
#include "app/RegisterTypes.h"

#include "engine/animation/RegisterTypes.h"
#include "engine/assets/RegisterTypes.h"
#include "engine/audio/RegisterTypes.h"
#include "engine/physics/RegisterTypes.h"
#include "engine/platform/RegisterTypes.h"
#include "engine/ragdoll/RegisterTypes.h"
#include "engine/scene/RegisterTypes.h"
#include "engine/ui/RegisterTypes.h"
#include "game/RegisterTypes.h"

namespace hf::app {

// Each module is called by name, so adding one takes both its include and its call.
void RegisterAllTypes() {
    RegisterAssetTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterPlatformTypes();
    RegisterRagdollTypes();
    RegisterSceneTypes();
    RegisterUiTypes();
    game::RegisterGameTypes();
}

} // namespace hf::app
