/*
 * Passes a trigger name straight to the animator, which must be set because it is used without a
 * null test.
 */
#include "game/Player/PlayerAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf::game {

void PlayerAnimator::DescribeFields(Binder<PlayerAnimator>& binder) { binder.Field("animator", &PlayerAnimator::animator); }

void PlayerAnimator::ChangeAnimation(const std::string& animation) { animator->SetTrigger(animation); }

} // namespace hf::game
