#pragma once
// Holds the hero's skeletal animator: every trigger of the hero is set through it.
#include <string>

#include "engine/core/Component.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {
class Animator;
}

namespace hf::game {

class PlayerAnimator : public Component {
public:
    static void DescribeFields(Binder<PlayerAnimator>& binder);
    Ref<Animator> animator;

    void ChangeAnimation(const std::string& animation);
};

} // namespace hf::game
