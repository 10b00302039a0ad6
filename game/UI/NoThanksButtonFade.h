#pragma once
// Fades a decline button's label to half its opacity whenever it is enabled, so the
// button reads as the lesser choice.
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace hf::game {

class NoThanksButtonFade : public Component {
public:
    static constexpr float FadedAlpha = 0.5f;

    Ref<Label> tmp;

    void OnEnable() override;

    static void DescribeFields(Binder<NoThanksButtonFade>& binder);
};

} // namespace hf::game
