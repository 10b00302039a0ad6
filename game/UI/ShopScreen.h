#pragma once
// The shop: a panel that slides in from the right (anchored x 0 open, 1125 closed)
// over the lobby. It is not in the screen list; its own operations and the hub move
// it: the shop button opens it, the close button, a take-off and HideShop close it;
// Win, Fail and the rate-us dialog hide its whole canvas, and every new level shows
// it again unless the recorded screen is Win, Fail or PopUp.
#include "game/BaseScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Subscriptions.h"

namespace hf::game {

class ShopScreen : public BaseScreen {
public:
    static constexpr float OpenX = 0;
    static constexpr float ClosedX = 1125;
    static constexpr float SlideSeconds = 0.5f;

    static Ref<ShopScreen> Instance() { return _instance; }

    Ref<Button> shopButton;
    Ref<Button> closeShopButton;
    Ref<RectTransform> shopRectTransform;  // the sliding panel
    Ref<RectTransform> scrollRect;         // the card-list area

    // Slides out and collapses the card list's width.
    void CloseShop();
    // Slides out, leaving the card list as it is.
    void RevealShop();
    // Root canvas off, then CloseShop.
    void HideShop();
    // Root canvas on unless the recorded screen is Win, Fail or PopUp.
    void UnhideShop();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DescribeFields(Binder<ShopScreen>& binder);

private:
    // Slides in, then tells the cards to re-check what the wallet covers.
    void OpenShop();
    void Slide(float targetX);

    static inline Ref<ShopScreen> _instance;
    Subscriptions _subscriptions;
};

} // namespace hf::game
