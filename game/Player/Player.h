#pragma once
// The hero: a ragdoll driven by its puppet, hanging from the sword by `weaponJoint`.
// Owns health and the damage rule (gated in game time), blood and haptic feedback,
// death, standing up after a landing, the victory pose and the reset on refresh/restart.
//
// Creation adds a CollisionDetection to the object of every collider in `colliders`,
// so each body part records its pose before the hero's own start.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Subscriptions.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {
class AudioClip;
class AudioSource;
class Collider;
class HingeJoint;
class Material;
class RagdollPuppet;
class SkinnedMeshRenderer;
class Template;
}

namespace hf::game {

class CollisionDetection;
class HealthBar;
class PlayerAnimator;
class RotateHipsForward;

class Player : public Component {
public:
    static void DescribeFields(Binder<Player>& binder);
    int health = 0;  // no lower bound: a hard hit takes it below 0
    Ref<RagdollPuppet> puppet;
    Ref<PlayerAnimator> playerAnimator;
    Ref<AudioSource> audioSource;
    Ref<RotateHipsForward> rotateHips;
    Ref<HingeJoint> weaponJoint;
    std::vector<std::shared_ptr<AudioClip>> audioClips;  // hurt and death clips, drawn at random
    Ref<HealthBar> healthBar;
    std::vector<Ref<Collider>> colliders;  // the body parts
    std::shared_ptr<Template> bloodPrefab;
    Ref<SkinnedMeshRenderer> meshRenderer;
    std::shared_ptr<Material> defaultMaterial;
    std::shared_ptr<Material> grayMaterial;
    int startingHealth = 0;
    bool isDead = false;
    float timer = 0;          // game time of the last accepted damage
    bool canCollide = false;  // landed: a body part touching the ground stands the hero up
    bool finished = false;    // the level is over for the hero
    float bloodTimer = 0;     // game time of the last blood effect

    RagdollPuppet& Puppet() const;
    PlayerAnimator& GetPlayerAnimator() const;
    RotateHipsForward& HipsForward() const;
    // What the follow camera tracks: the animator holder's object.
    Object& CameraFollowTarget() const;

    // One hit on a body part, accepted at most once per timeToTrigger game seconds.
    void Damage(int damage, CollisionDetection& part, float timeToTrigger);
    void Resurrect();
    // At a landing: stands the hero up at once when a body part already rests on the
    // ground (a tap, a drag along the floor), where no ground contact begins.
    void StandUpIfGrounded();
    // How the hand holds the hilt: firm keeps the sword in line with the forearm (standing,
    // the victory pose); swinging lets it swing within the grip's limits (flight, death);
    // hanging lets the hand turn freely on the hilt of a sword held by a wall, ceiling or
    // cube, with a little friction, so the hero hangs and swings from it.
    enum class Hold { Firm, Swinging, Hanging };
    void HoldSword(Hold hold);
    void GetWeaponFromBooster(int weaponId);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void BloodInstantiate(const Vec3& position);
    void Kill();
    void PlayRandomClip();
    void ResetPlayer();
    void Win();
    void DisableDamage();
    float Now() const;
    Subscriptions _subscriptions;
    Hold _hold = Hold::Swinging;
};

} // namespace hf::game
