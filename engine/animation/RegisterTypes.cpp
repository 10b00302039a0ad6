/*
 * Fills the shared tables of asset loaders and component types; a repeated call replaces the same
 * entries, and content can use these types only after it.
 */
#include "engine/animation/RegisterTypes.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

void RegisterAnimationTypes() {
    Assets::RegisterLoader<AnimationClip>(&AnimationClip::LoadAsset);
    Assets::RegisterLoader<AnimatorController>(&AnimatorController::LoadAsset);
    ComponentRegistry::Register<Animator>("Animator");
}

} // namespace hf
