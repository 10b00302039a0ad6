#pragma once
// The flying sword the hero hangs from. While `active`, every physics step sets its
// velocity from the joystick (z always 0); lifting the finger makes it a light dead
// weight so the hero can land. Holds the finish pose, the start pose for every new
// hero, the equipped weapon's hit sound, the damage of a sword hit and god mode.
//
// Masses: 1 flying, 0.05 landed, 0.1 finish. Puppet muscles (spring/damper): 100/5
// landed, 1/2 landed while stuck in a flying cube, 500/25 in the finish pose.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Subscriptions.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {
class AudioSource;
class JoystickBase;
class Rigidbody;
}

namespace hf::game {

class WeaponSound;

class SwordController : public Component {
public:
    static void DescribeFields(Binder<SwordController>& binder);
    static Ref<SwordController> Instance() { return _instance; }
    static inline bool GodMode = false;  // developer switch: no player damage, 20x enemy damage

    int damage = 1;
    float moveSpeed = 0;
    Ref<Rigidbody> rb;
    Ref<JoystickBase> joystick;  // steers by its Horizontal and Vertical input
    std::vector<Ref<WeaponSound>> weaponSounds;
    Ref<AudioSource> audioSource;        // the sticking sound
    Ref<AudioSource> WeaponAudioSource;  // where weapon hit clips play
    bool active = false;                 // flying
    Vec3 com{0};
    bool collided = false;          // the blade is stuck (wall, ceiling or flying cube)
    bool collidedWithCube = false;  // stuck in a flying cube
    float timer = 0;                // game time of the last take-off

    static inline const Vec3 swordStartPosition{-1.373f, 2.06f, 0};
    static constexpr float FlyingMass = 1;
    static constexpr float LandedMass = 0.05f;
    static constexpr float FinishMass = 0.1f;

    Rigidbody& Rb() const;
    // True until the first take-off after construction or after a refresh or restart.
    bool FirstTap() const { return _firstTap; }

    void StartFlying();
    void StopFlying();
    void Finish();
    // Kinematic at the start pose with no velocity for one frame, then dynamic again.
    void ResetSwordPosition();
    void GetSpecificSound();
    void ChangeCenterOfMass(const Vec3& centre);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    Routine ResetSwordPositionRoutine();
    void RevealShop();

    static inline Ref<SwordController> _instance;
    bool _firstTap = true;
    Subscriptions _subscriptions;
};

} // namespace hf::game
