#pragma once
// Marks a body part of the hero (the rest of the game tests contacts for it), takes
// hazard hits, stands a landed hero up on ground contact, passes a booster weapon on,
// and puts its part back to its start pose at a refresh or restart.
// Subscribes when enabled and unsubscribes only at destruction.
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Subscriptions.h"

namespace hf {
class Rigidbody;
}

namespace hf::game {

class Player;

class CollisionDetection : public Component {
public:
    static constexpr int GroundLayer = 7;
    static constexpr int PlatformLayer = 14;

    Ref<Player> player;
    Vec3 startPosition{0};
    Quat startRotation{1, 0, 0, 0};
    Ref<Rigidbody> rb;

    // One point of damage, at most once per second of game time.
    void DoDamage();
    void PassWeaponToPlayer(int weaponId);
    // Whether the part rests on the ground or a platform now.
    bool TouchesGround() const;
    // Whether the object is a part of the hero while he lives: a finish lets only that
    // through, so a hero who dies on the way cannot also win at the door.
    static bool IsLivingHeroPart(const Object& object);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnContactBegin(const Contact& contact) override;

private:
    void ResetPositionAndRotation();
    Subscriptions _subscriptions;
};

} // namespace hf::game
