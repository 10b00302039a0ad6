#pragma once
// A glass pane made of prepared shards: the hero's body or the sword touching it, or a
// barrel's blast, shatters it (the pane's collider and renderer off, the shards' bodies
// loose and their colliders and renderers on). Its sounds share one gate of game time.
#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace hf {
class AudioClip;
class AudioSource;
class Collider;
class MeshRenderer;
class Rigidbody;
}

namespace hf::game {

class GlassWall : public Component {
public:
    static void DescribeFields(Binder<GlassWall>& binder);

    float glassSoundDelay = 0.5f;
    Ref<Collider> collider;                // the intact pane's
    std::vector<Ref<Rigidbody>> rbs;       // the shards', kinematic until the break
    std::vector<Ref<MeshRenderer>> meshes; // the shards', then the intact pane's last
    std::vector<Ref<Collider>> colliders;  // the shards', off until the break
    std::vector<std::shared_ptr<AudioClip>> audioClips;  // 0, 1: break; 2, 3: shards
    Ref<AudioSource> audioSource;

    // No already-broken test: a repeat changes nothing visible and may sound again.
    void BreakGlass();
    // Plays audioClips[clipInt] unless a glass sound played less than glassSoundDelay
    // seconds of game time ago; a sound let through restarts the gate even when muted.
    void Sound(int clipInt);

    void OnContactBegin(const Contact& contact) override;

private:
    float _timer = 0;
};

} // namespace hf::game
