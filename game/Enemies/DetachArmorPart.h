#pragma once
// One armour piece of a boss. The sword knocks it loose (one piece per boss every 0.5 s
// of game time): it leaves the boss for the level's loose parts with a body of its own
// and a small upward push, and 0.5 s of real time later the joint it covered opens to
// the sword. Its first landing on the ground sounds once.
#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace hf {
class AudioClip;
class AudioSource;
class Renderer;
}

namespace hf::game {

class Boss;
class BossJointController;
class LevelManager;

class DetachArmorPart : public Component {
public:
    static constexpr float KnockGate = 0.5f;     // game seconds between two pieces of one boss
    static constexpr float OpenDelay = 0.5f;     // real seconds until the joint opens
    static constexpr float KnockImpulse = 0.3f;

    bool KnockedOff() const { return _collided; }

    void Awake() override;
    void OnContactBegin(const Contact& contact) override;

    static void DescribeFields(Binder<DetachArmorPart>& binder);

private:
    void KnockOff();
    Routine Wait();

    std::vector<std::shared_ptr<AudioClip>> audioClips;  // landing sounds; the first two are used
    Ref<AudioSource> audioSource;
    Ref<BossJointController> bossJointController;  // may be empty
    Ref<Boss> bossScript;
    Ref<LevelManager> levelManager;
    Ref<Renderer> meshRenderer;         // the loose piece's look
    Ref<Renderer> skinnedMeshRenderer;  // the worn piece's look (may be empty)
    bool _collided = false;
    bool _collidedWithGround = false;
};

} // namespace hf::game
