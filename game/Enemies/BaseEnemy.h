#pragma once
// The root of every ragdoll enemy: health, damage from sword hits on its limbs and
// from barrel blasts, death (grey, limp, counted once), head shots, and the kill's
// tallies and rewards. A death leaves the level's enemy list, which may open the
// door, then tells this enemy's own OnKill subscribers. No movement of its own: the
// puppet is brought to life with pin weight 0.05 at start and killed at death.
#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace hf {
class AudioClip;
class AudioSource;
class ConfigurableJoint;
class Material;
class RagdollPuppet;
class Rigidbody;
class SkinnedMeshRenderer;
}

namespace hf::game {

class HealthBar;
class LevelManager;

class BaseEnemy : public Component {
public:
    static constexpr float PinWeight = 0.05f;
    static constexpr int HeadShotReward = 5;
    static constexpr float HitImpulse = 2;
    static constexpr int GodModeFactor = 20;
    static constexpr float BarHideDelay = 0.5f;  // real seconds
    // Radians per second the dead body turns over its feet: enough for a boss standing as
    // still as he was built, legs straight, to be down within a second.
    static constexpr float DeathTipSpeed = 1.25f;

    bool isDead = false;
    Event<BaseEnemy&> OnKill;
    std::vector<Ref<ConfigurableJoint>> joints;  // the limbs' joints; a cut limb's leaves
    float timer = 0;       // game time of the last accepted sword hit
    float armorTimer = 0;  // bosses: game time of the last armour piece knocked off

    // A sword hit on a limb (the sword's damage, or 50 from the instant-kill layer).
    virtual void Damage(int damage);
    // Death; every caller sets isDead right after.
    virtual void Kill();
    // A sword hit on the head limb: kills whatever the health.
    virtual void HeadShot();
    // One blast per enemy for the life of the level.
    void BarrelDamage(int damage);
    void StartMoving();
    // A cut limb leaves the enemy's lists and goes under the level's loose parts.
    void RemoveJointFromList(ConfigurableJoint* joint, Rigidbody* rigidbody);

    int Health() const { return health; }
    int StartingHealth() const { return startingHealth; }
    RagdollPuppet* Puppet() const { return ragdollPuppet.Get(); }
    LevelManager* GetLevelManager() const { return levelManager.Get(); }
    const std::vector<Ref<Rigidbody>>& Bodies() const { return rbs; }

    void Awake() override;
    void Start() override;

    // The base's content fields, for the registration of every derived enemy too.
    // Instantiated for this type and its derived one only.
    template <class T>
    static void DescribeFields(Binder<T>& binder);

protected:
    void OnKillEnemy();
    // Frees every body and tips the body over, so the dead fall instead of standing.
    void GoLimp();
    void PlayClip(const std::shared_ptr<AudioClip>& clip);
    void PushUp();

    int softCurrency = 10;
    int health = 0;
    Ref<RagdollPuppet> ragdollPuppet;
    Ref<LevelManager> levelManager;
    Ref<HealthBar> healthBar;
    std::shared_ptr<Material> grayMaterial;
    Ref<SkinnedMeshRenderer> meshRenderer;
    std::shared_ptr<AudioClip> weeeClip;
    std::shared_ptr<AudioClip> damageClip;
    std::shared_ptr<AudioClip> deathClip;
    Ref<AudioSource> audioSource;
    int startingHealth = 0;
    std::vector<Ref<Rigidbody>> rbs;  // the first takes the hit impulse

private:
    void TipOver();

    bool gotBarrelDamage = false;
};

} // namespace hf::game
