/*
 * Runs the settings drop-down from two sides: button clicks, wired in Start, and game events, held
 * only while the component is enabled. The sound and vibration clicks flip a local flag, write it
 * to GameValues and retint the button. The rate entry has a chain of its own: DisableRateUs hides
 * it and shortens the panel without conditions, while EnableRateUs refuses when the player has
 * rated or enableRateUs is false. Each press of the settings button repeats the network test
 * first, so the entry is up to date before the panel is seen.
 */
#include "game/UI/SettingsPanel.h"

#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "game/Managers/SoundManager.h"
#include "game/Managers/UiManager.h"
#include "game/ScreensController.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hf::game {

void SettingsPanel::DescribeFields(Binder<SettingsPanel>& binder) {
    binder.Field("settingsButton", &SettingsPanel::settingsButton)
        .Field("soundButton", &SettingsPanel::soundButton)
        .Field("vibroButton", &SettingsPanel::vibroButton)
        .Field("rateButton", &SettingsPanel::rateButton)
        .Field("panel", &SettingsPanel::panel)
        .Field("inactiveButtonsColor", &SettingsPanel::inactiveButtonsColor)
        .Field("rateUsButton", &SettingsPanel::rateUsButton)
        .Field("panelRectTransform", &SettingsPanel::panelRectTransform);
}

// The order decides RateUsOpen and RateUsClose: the entry is hidden or shown before the
// open flag changes.
void SettingsPanel::OnEnable() {
    // This event passes the level's config, which HidePanel drops; StartFlying passes nothing and
    // goes straight to HideSettingsPanel.
    _subscriptions.Add(GameEvents::StartLevel, this, &SettingsPanel::HidePanel);
    _subscriptions.Add(GameEvents::StartFlying, this, &SettingsPanel::HideSettingsPanel);
    _subscriptions.Add(GameEvents::Rated, this, &SettingsPanel::DisableRateUs);
    _subscriptions.Add(GameEvents::RateUsOpen, this, &SettingsPanel::DisableRateUs);
    _subscriptions.Add(GameEvents::RateUsClose, this, &SettingsPanel::EnableRateUs);
    _subscriptions.Add(GameEvents::RateUsOpen, this, &SettingsPanel::RateUsOpened);
    _subscriptions.Add(GameEvents::RateUsClose, this, &SettingsPanel::RateUsClosed);
}

void SettingsPanel::OnDisable() { _subscriptions.Clear(); }

void SettingsPanel::Start() {
    if (settingsButton) settingsButton->onClick.Subscribe(this, &SettingsPanel::OnSettingsButtonClick);
    if (soundButton) soundButton->onClick.Subscribe(this, &SettingsPanel::OnSoundButtonClick);
    if (vibroButton) vibroButton->onClick.Subscribe(this, &SettingsPanel::OnVibrationButtonClick);
    if (rateButton) rateButton->onClick.Subscribe(this, &SettingsPanel::OnRateButtonClick);
    // Both flags must be loaded before the first click, since a click inverts the flag instead of
    // reading the setting: with sound saved as off and the flag left at its default true, the
    // first click would write off again.
    _soundOn = GameValues::Sound();
    if (soundButton) Tint(*soundButton, _soundOn);
    _vibroOn = GameValues::Vibration();
    if (vibroButton) Tint(*vibroButton, _vibroOn);
    // Nothing in Start calls EnableRateUs, so when neither test hides the entry, the panel keeps
    // its authored height until the settings button is pressed.
    if (GameValues::AlreadyRated()) DisableRateUs();
    if (!NetworkReachable()) DisableRateUs();
}

void SettingsPanel::OnSettingsButtonClick() {
    CheckInternetConnection();
    if (panel) panel->SetEnabled(!panel->Enabled());
}

void SettingsPanel::CheckInternetConnection() {
    if (NetworkReachable()) EnableRateUs();
    else DisableRateUs();
}

void SettingsPanel::EnableRateUs() {
    // A working connection is not enough: CheckInternetConnection calls this on any press with the
    // network up, even after a rating or during an open dialog.
    if (GameValues::AlreadyRated() || !enableRateUs) return;
    if (rateUsButton) rateUsButton->SetActive(true);
    SetHeight(HeightWithRate);
}

void SettingsPanel::DisableRateUs() {
    if (rateUsButton) rateUsButton->SetActive(false);
    SetHeight(HeightWithoutRate);
}

void SettingsPanel::OnSoundButtonClick() {
    _soundOn = !_soundOn;
    GameValues::SetSoundSettings(_soundOn);
    // Without a sound manager the choice still stands in GameValues.
    if (Ref<SoundManager> sound = SoundManager::Instance()) sound->soundOn = _soundOn;
    if (soundButton) Tint(*soundButton, _soundOn);
}

// Haptic feedback reads the saved setting at every request, so this takes effect at once.
void SettingsPanel::OnVibrationButtonClick() {
    _vibroOn = !_vibroOn;
    GameValues::SetVibrationSettings(_vibroOn);
    if (vibroButton) Tint(*vibroButton, _vibroOn);
}

void SettingsPanel::OnRateButtonClick() {
    GameValues::RateUsByPlayer();
    GameEvents::RateUsOpen.Raise();
    // Closes this panel through its own StartFlying subscription before the dialog is activated.
    GameEvents::StartFlying.Raise();
    if (Ref<UiManager> ui = UiManager::Instance(); ui && ui->ScreensController())
        ui->ScreensController()->ActivateCertainScreen(ScreenType::RateUs);
}

void SettingsPanel::HidePanel(const LevelConfig&) { HideSettingsPanel(); }

void SettingsPanel::HideSettingsPanel() {
    if (panel) panel->SetEnabled(false);
}

void SettingsPanel::RateUsOpened() { enableRateUs = false; }

void SettingsPanel::RateUsClosed() { enableRateUs = true; }

void SettingsPanel::Tint(Button& button, bool on) const {
    // The button's target graphic comes first and the Image beside it is the fallback; a button
    // with neither is left untinted.
    Image* image = button.targetGraphic ? button.targetGraphic.Get() : button.GetComponent<Image>();
    if (image) image->color = on ? Color{1, 1, 1, 1} : inactiveButtonsColor;
}

// The width stays as it is.
void SettingsPanel::SetHeight(float height) {
    if (!panelRectTransform) return;
    const float width = panelRectTransform->sizeDelta.x;
    panelRectTransform->sizeDelta = Vec2(width, height);
}

bool SettingsPanel::NetworkReachable() const { return GetWorld().GetSystem<Platform>().IsNetworkReachable(); }

} // namespace hf::game
