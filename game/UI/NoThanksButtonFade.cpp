/*
 * Sets the label's alpha to 0.5 at each enable and skips an unassigned label.
 */
#include "game/UI/NoThanksButtonFade.h"

namespace hf::game {

void NoThanksButtonFade::DescribeFields(Binder<NoThanksButtonFade>& binder) { binder.Field("tmp", &NoThanksButtonFade::tmp); }

void NoThanksButtonFade::OnEnable() {
    if (tmp) tmp->SetAlpha(FadedAlpha);
}

} // namespace hf::game
