#include "Player/PlayerAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf::game {

HF_COMPONENT(PlayerAnimator) { binder.Field("animator", &PlayerAnimator::animator); }

void PlayerAnimator::ChangeAnimation(const std::string& animation) { animator->SetTrigger(animation); }

} // namespace hf::game
