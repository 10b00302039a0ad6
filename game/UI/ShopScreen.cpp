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
    _subscriptions.Add(GameEvents::Win, this, &ShopScreen::HideShop);
    _subscriptions.Add(GameEvents::Fail, this, &ShopScreen::HideShop);
    _subscriptions.Add(GameEvents::RateUsOpen, this, &ShopScreen::HideShop);
    _subscriptions.Add(GameEvents::RateUsClose, this, &ShopScreen::UnhideShop);
    _subscriptions.Add(GameEvents::RefreshLevel, this, &ShopScreen::UnhideShop);
    _subscriptions.Add(GameEvents::RestartSameLevel, this, &ShopScreen::UnhideShop);
}

void ShopScreen::OnDisable() { _subscriptions.Clear(); }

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
