#pragma once
// A wooden box of prepared pieces: only the sword breaks it (its pieces fall loose under
// the level's loose parts); the hero's body touching it only knocks. Its sounds share a
// gate of game time.
#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace hf {
class AudioClip;
class AudioSource;
class Collider;
class Rigidbody;
}

namespace hf::game {

class LevelManager;

class WoodenBox : public Component {
public:
    void Awake() override;
    void OnContactBegin(const Contact& contact) override;

    static void DescribeFields(Binder<WoodenBox>& binder);

private:
    void Break();
    // One of the first two clips, unless a box sound played less than soundDelay seconds
    // of game time ago; one let through restarts the gate even when muted.
    void PlaySound();

    float soundDelay = 0.5f;
    Ref<AudioSource> audioSource;
    std::vector<std::shared_ptr<AudioClip>> audioClips;
    std::vector<Ref<Rigidbody>> childs;      // the pieces' bodies, kinematic until the break
    std::vector<Ref<Collider>> colliders;    // the pieces' colliders, off until the break
    Ref<Collider> collider;                  // the intact box's
    Ref<LevelManager> levelManager;
    float _timer = 0;
};

} // namespace hf::game
