#pragma once
// An explosive barrel. The first touch of the sword, and nothing else, sets it off once:
// the whole model gives way to its pieces, the blast damages every enemy in range once
// (4), throws every body in range up with an explosion force once per collider it has in
// range, shatters the first glass wall in range, and a heavy pulse and the sound follow.
// At most 15 colliders take part, in the order the overlap query gives them.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace hf {
class Animator;
class AudioSource;
class Collider;
class Rigidbody;
}

namespace hf::game {

class Barrel : public Component {
public:
    static constexpr int BlastDamage = 4;
    static constexpr int MaxColliders = 15;

    bool Exploded() const { return _exploded; }

    void OnContactBegin(const Contact& contact) override;

    static void DescribeFields(Binder<Barrel>& binder);

private:
    void Explode();
    void Blast();
    // Holds the barrel's own body still for the blast's frame.
    Routine Kostyl();

    Ref<Animator> animator;
    Ref<Rigidbody> rb;
    Ref<AudioSource> audioSource;
    Ref<Object> oneMesh;
    Ref<Object> multipleMeshes;
    Ref<Object> explosionVFX;
    Ref<Collider> collider;
    int defaultLayer = 0;  // layer mask the blast reaches (bit n for layer n), also its upwards modifier
    float radius = 3;
    float force = 200;
    bool _exploded = false;
};

} // namespace hf::game
