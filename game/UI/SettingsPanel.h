#pragma once
// The settings drop-down: the settings button opens and closes it; it holds the sound
// and vibration switches (saved settings, changed at once; saved at the next save point)
// and an entry to the rate-us dialog, shown only while the network is reachable, the
// player has not rated and no dialog is open (the panel is 525 high with it, 405
// without). Every level creation and every take-off of the sword closes it.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Subscriptions.h"

namespace hf {
class Button;
class Canvas;
class RectTransform;
}

namespace hf::game {

class LevelConfig;

class SettingsPanel : public Component {
public:
    static constexpr float HeightWithRate = 525;
    static constexpr float HeightWithoutRate = 405;

    Ref<Button> settingsButton;
    Ref<Button> soundButton;
    Ref<Button> vibroButton;
    Ref<Button> rateButton;
    Ref<Canvas> panel;  // open while enabled
    Color inactiveButtonsColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Object> rateUsButton;  // the rate entry
    Ref<RectTransform> panelRectTransform;

    void OnSettingsButtonClick();
    void OnSoundButtonClick();
    void OnVibrationButtonClick();
    void OnRateButtonClick();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static void DescribeFields(Binder<SettingsPanel>& binder);

private:
    void CheckInternetConnection();
    void EnableRateUs();
    void DisableRateUs();
    void HidePanel(const LevelConfig& levelConfig);
    void HideSettingsPanel();
    void RateUsOpened();
    void RateUsClosed();
    void Tint(Button& button, bool on) const;
    void SetHeight(float height);
    bool NetworkReachable() const;

    bool _soundOn = true;
    bool _vibroOn = true;
    bool enableRateUs = true;  // false from a rate-us dialog's opening until its closing
    Subscriptions _subscriptions;
};

} // namespace hf::game
