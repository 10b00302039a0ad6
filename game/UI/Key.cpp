#include "game/UI/Key.h"

#include "game/GameEvents.h"
#include "game/Managers/SoundManager.h"

namespace hf::game {

void Key::DescribeFields(Binder<Key>& binder) {
    binder.Field("inactiveKey", &Key::inactiveKey)
        .Field("activeKey", &Key::activeKey)
        .Field("animator", &Key::animator)
        .Field("audioSource", &Key::audioSource);
}

void Key::OnEnable() {
    GameEvents::PickedUpKey.Subscribe(this, &Key::ActivateKey);
    GameEvents::RefreshLevel.Subscribe(this, &Key::DeactivateKey);
    GameEvents::RestartSameLevel.Subscribe(this, &Key::DeactivateKey);
    GameEvents::PulsingKeyAnimation.Subscribe(this, &Key::ActivateAnimation);
}

void Key::OnDisable() {
    GameEvents::PickedUpKey.Unsubscribe(this, &Key::ActivateKey);
    GameEvents::RefreshLevel.Unsubscribe(this, &Key::DeactivateKey);
    GameEvents::RestartSameLevel.Unsubscribe(this, &Key::DeactivateKey);
    GameEvents::PulsingKeyAnimation.Unsubscribe(this, &Key::ActivateAnimation);
}

void Key::ActivateKey() {
    if (inactiveKey) inactiveKey->SetActive(false);
    if (activeKey) activeKey->SetActive(true);
}

void Key::DeactivateKey() {
    if (inactiveKey) inactiveKey->SetActive(true);
    if (activeKey) activeKey->SetActive(false);
}

void Key::ActivateAnimation() {
    if (animator) animator->SetTrigger(PulseTrigger);
    if (audioSource && SoundManager::SoundOn()) audioSource->Play();
}

} // namespace hf::game
