#pragma once
// The key icon of the in-game display: missing or taken, and a pulse (with a sound
// while sound is on) when the door is touched without the key.
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Subscriptions.h"

namespace hf::game {

class Key : public Component {
public:
    static void DescribeFields(Binder<Key>& binder);
    static constexpr const char* PulseTrigger = "KeyPulse";

    Ref<Object> inactiveKey;
    Ref<Object> activeKey;
    Ref<Animator> animator;
    Ref<AudioSource> audioSource;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ActivateKey();
    void DeactivateKey();
    void ActivateAnimation();
    Subscriptions _subscriptions;
};

} // namespace hf::game
