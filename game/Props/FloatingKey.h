#pragma once
// The level's key: a body part of the hero entering its trigger takes it (the sword
// does not). The pick-up hides the model, shows the effect, lights the key icon, and
// tells the level manager, which treats the emptied reference as the key taken.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace hf {
class AudioSource;
class SphereCollider;
}

namespace hf::game {

class FloatingKey : public Component {
public:
    Event<FloatingKey&> onPickUp;

    bool Triggered() const { return triggered; }

    void OnTriggerEnter(Collider& other) override;

    static void DescribeFields(Binder<FloatingKey>& binder);

private:
    void PickUpKey();

    Ref<SphereCollider> sphereCollider;  // the trigger volume; content only
    Ref<Object> key;                     // the visible model
    Ref<Object> keyPickUpEffect;
    Ref<AudioSource> audioSource;
    bool triggered = false;
};

} // namespace hf::game
