#include "game/UI/ShopScreen.h"

#include "game/GameEvents.h"
#include "game/Managers/UiManager.h"
#include "game/ScreensController.h"
#include "engine/core/World.h"
#include "engine/ui/Tween.h"

namespace hf::game {

void ShopScreen::DescribeFields(Binder<ShopScreen>& binder) {
    BaseScreen::DescribeFields(binder);
    binder.Field("shopButton", &ShopScreen::shopButton)
        .Field("closeShopButton", &ShopScreen::closeShopButton)
        .Field("shopRectTransform", &ShopScreen::shopRectTransform)
        .Field("scrollRect", &ShopScreen::scrollRect);
}

void ShopScreen::Awake() {
    BaseScreen::Awake();
    _instance = this;
    if (shopButton) shopButton->onClick.Subscribe(this, &ShopScreen::OpenShop);
    if (closeShopButton) closeShopButton->onClick.Subscribe(this, &ShopScreen::CloseShop);
}

void ShopScreen::OnDestroy() {
    if (shopButton) shopButton->onClick.Unsubscribe(this, &ShopScreen::OpenShop);
    if (closeShopButton) closeShopButton->onClick.Unsubscribe(this, &ShopScreen::CloseShop);
}

void ShopScreen::OnEnable() {
    GameEvents::Win.Subscribe(this, &ShopScreen::HideShop);
    GameEvents::Fail.Subscribe(this, &ShopScreen::HideShop);
    GameEvents::RateUsOpen.Subscribe(this, &ShopScreen::HideShop);
    GameEvents::RateUsClose.Subscribe(this, &ShopScreen::UnhideShop);
    GameEvents::RefreshLevel.Subscribe(this, &ShopScreen::UnhideShop);
    GameEvents::RestartSameLevel.Subscribe(this, &ShopScreen::UnhideShop);
}

void ShopScreen::OnDisable() {
    GameEvents::Win.Unsubscribe(this, &ShopScreen::HideShop);
    GameEvents::Fail.Unsubscribe(this, &ShopScreen::HideShop);
    GameEvents::RateUsOpen.Unsubscribe(this, &ShopScreen::HideShop);
    GameEvents::RateUsClose.Unsubscribe(this, &ShopScreen::UnhideShop);
    GameEvents::RefreshLevel.Unsubscribe(this, &ShopScreen::UnhideShop);
    GameEvents::RestartSameLevel.Unsubscribe(this, &ShopScreen::UnhideShop);
}

void ShopScreen::OpenShop() {
    Slide(OpenX);
    GameEvents::ShopOpened.Raise();
}

void ShopScreen::CloseShop() {
    Slide(ClosedX);
    if (scrollRect) scrollRect->sizeDelta.x = 0;
}

void ShopScreen::RevealShop() { Slide(ClosedX); }

void ShopScreen::HideShop() {
    if (root) root->SetEnabled(false);
    CloseShop();
}

void ShopScreen::UnhideShop() {
    const Ref<UiManager> ui = UiManager::Instance();
    const game::ScreensController* screens = ui ? ui->ScreensController() : nullptr;
    const game::ScreenType recorded = screens ? screens->GetCurrentScreen() : game::ScreenType::Undefined;
    const bool levelEndShown = recorded == game::ScreenType::Win || recorded == game::ScreenType::Fail ||
                               recorded == game::ScreenType::PopUp;
    if (!levelEndShown && root) root->SetEnabled(true);
}

void ShopScreen::Slide(float targetX) {
    if (shopRectTransform) GetWorld().GetSystem<Tween>().MoveAnchorX(*shopRectTransform, targetX, SlideSeconds);
}

} // namespace hf::game
