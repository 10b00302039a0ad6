#pragma once
// One star of the rate-us dialog: pressing it chooses it on the dialog above it.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace hf::game {

class RateUsScreen;

class StarButton : public Component {
public:
    Ref<Button> starButton;
    Ref<Image> image;
    Color starColor;

    void SelectStar();
    void UnselectStar();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Binder<StarButton>& binder);

private:
    void OnClickStarButton();

    Ref<RateUsScreen> rateUsScreen;  // the dialog among the star's parents
    Subscriptions _subscriptions;
};

} // namespace hf::game
