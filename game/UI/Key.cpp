/*
 * Shows whether the key is held by swapping two objects, and plays a pulse on request. Game events
 * drive it between enable and disable; a pick-up shows the active object, and a refresh or restart
 * brings back the inactive one.
 */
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
    _subscriptions.Add(GameEvents::PickedUpKey, this, &Key::ActivateKey);
    _subscriptions.Add(GameEvents::RefreshLevel, this, &Key::DeactivateKey);
    _subscriptions.Add(GameEvents::RestartSameLevel, this, &Key::DeactivateKey);
    _subscriptions.Add(GameEvents::PulsingKeyAnimation, this, &Key::ActivateAnimation);
}

void Key::OnDisable() { _subscriptions.Clear(); }

void Key::ActivateKey() {
    if (inactiveKey) inactiveKey->SetActive(false);
    if (activeKey) activeKey->SetActive(true);
}

void Key::DeactivateKey() {
    if (inactiveKey) inactiveKey->SetActive(true);
    if (activeKey) activeKey->SetActive(false);
}

// The pulse leaves the two objects as they are. The sound setting is read at each pulse, so a
// change applies from the next one.
void Key::ActivateAnimation() {
    if (animator) animator->SetTrigger(PulseTrigger);
    if (audioSource && SoundManager::SoundOn()) audioSource->Play();
}

} // namespace hf::game
