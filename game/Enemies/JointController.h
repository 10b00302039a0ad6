#pragma once
// On each cuttable limb of a regular enemy. A sword contact draws blood, and unless
// this limb is already cut, the enemy is dead, or the enemy's last accepted hit was
// less than 0.5 s of game time ago: the limb comes off, the enemy takes a head shot
// (head limb) or the sword's damage, the weapon's hit sound plays and time slows to
// 0.2 for 1 s of real time. Contact with the instant-kill layer deals 50 each time.
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace hf {
class ConfigurableJoint;
class JointBreakNotifier;
class Rigidbody;
class Template;
}

namespace hf::game {

class BaseEnemy;
class SwordController;

class JointController : public Component {
public:
    static constexpr int InstaKillLayer = 10;
    static constexpr int InstaKillDamage = 50;
    static constexpr float HitGate = 0.5f;       // game seconds between accepted hits of one enemy
    static constexpr float BloodInterval = 0.3f;  // game seconds between blood effects of one limb
    static constexpr float SlowMotionScale = 0.2f;
    static constexpr float SlowMotionSeconds = 1;  // real time
    // A cut limb flies off the blade at this speed (m/s) and tumbles to a stop on the
    // ground instead of rolling on like a ball.
    static constexpr float KnockOffSpeed = 2.5f;
    static constexpr float LooseAngularDrag = 3;

    bool IsCut() const { return collided; }
    BaseEnemy* Enemy() const { return enemyScript.Get(); }
    Rigidbody* Body() const { return rb.Get(); }
    bool IsHead() const { return head; }

    void OnContactBegin(const Contact& contact) override;

    // The base's content fields, for the registration of boss joints too.
    // Instantiated for this type and its derived one only.
    template <class T>
    static void DescribeFields(Binder<T>& binder);

protected:
    void Awake() override;
    // Slow motion: 0.2 for 1 s of real time, then normal speed, whatever other runs do.
    Routine SlowMo();
    void MarkCut();
    // Lets the limb's body go free of its joint and takes it off its enemy.
    void DetachJoint(BaseEnemy& owner);
    // The blow sends the cut limb away from the blade.
    void KnockOff(const Contact& contact);

    bool head = false;
    Ref<ConfigurableJoint> joint;
    Ref<Rigidbody> rb;
    std::shared_ptr<Template> bloodPrefab;
    std::shared_ptr<Template> bloodPrefabDead;
    Ref<JointBreakNotifier> jointBreak;
    bool collided = false;

private:
    void BloodInstantiate();
    void Headshot();
    void Damage(SwordController& swordController);
    void InstaKill();

    Ref<BaseEnemy> enemyScript;
    Ref<JointController> childJoint;
    Ref<Object> tr;  // where blood appears
    float bloodTimer = 0;
};

} // namespace hf::game
