/*
 * Passes a star's press up to its dialog and offers the two colour changes. The click handler does
 * not recolour the star itself; that happens through SelectStar and UnselectStar.
 */
#include "game/UI/StarButton.h"

#include "game/UI/RateUsScreen.h"
#include "engine/core/Log.h"

namespace hf::game {

void StarButton::DescribeFields(Binder<StarButton>& binder) {
    binder.Field("starButton", &StarButton::starButton).Field("image", &StarButton::image).Field("starColor", &StarButton::starColor);
}

void StarButton::Awake() {
    // Looked up once; without a dialog above it the star stays pressable but its presses do
    // nothing.
    rateUsScreen = GetComponentInParent<RateUsScreen>();
    if (!rateUsScreen) Log::Error("star '" + GetObject().Name() + "' lies under no RateUsScreen");
}

void StarButton::OnEnable() {
    if (starButton) _subscriptions.Add(starButton->onClick, this, &StarButton::OnClickStarButton);
}

void StarButton::OnDisable() { _subscriptions.Clear(); }

void StarButton::OnClickStarButton() {
    if (rateUsScreen) rateUsScreen->SelectStar(this);
}

void StarButton::SelectStar() {
    if (image) image->color = starColor;
}

void StarButton::UnselectStar() {
    // Opaque white is the fixed unchosen colour; only the chosen one is set per star.
    if (image) image->color = Color{1, 1, 1, 1};
}

} // namespace hf::game
