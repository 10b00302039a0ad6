#pragma once
// The small world-space bar of every enemy, boss and the hero: the fill shows the
// fraction of health left; once that is not above zero the bar hides after a delay of
// real time (so slow motion does not stretch it). It turns to face the camera every frame.
#include "engine/core/Component.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {
class Canvas;
class Image;
}

namespace hf::game {

class HealthBar : public Component {
public:
    static void DescribeFields(Binder<HealthBar>& binder);
    Ref<Canvas> HPCanvas;
    Ref<Image> slider;

    float CurrentHealth() const { return _currentHealth; }

    // Every call at or below zero starts another hide; a reset cancels those still waiting.
    void UpdateHealthBar(float health, float maxHealth, float disapearTime);
    void DisableHealthBar();
    void ResetHealthBar();

    void OnEnable() override;
    void Update() override;

private:
    Routine DisableHealthBarCor(float time);

    float _currentHealth = 0;
    Ref<Object> _cameraTransform;
};

} // namespace hf::game
