#pragma once
// On the blade's trigger: the blade sticks into a wall or the ceiling it enters with
// the sword's roll inside a window (walls: angle3..angle4 or angle5..angle6; ceiling:
// above angle1 or below angle2, so it can wrap through 0; every bound strict), and
// into a flying cube at any roll. Nothing sticks within 0.2 s of game time of a
// take-off, while already stuck, or once the hero is dead or done with the level.
// A wall or ceiling ends the flight; a cube carries the sword and keeps flight on.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace hf {
class Rigidbody;
}

namespace hf::game {

class SwordController;

class Sticker : public Component {
public:
    static constexpr float TakeOffGate = 0.2f;   // game seconds after a take-off
    static constexpr float ReleaseCheck = 0.5f;  // real seconds after sticking

    // Ceiling window ("Vertical Angles") and the two wall windows ("Horizontal Angles").
    float angle1 = 0, angle2 = 0;
    float angle3 = 0, angle4 = 0, angle5 = 0, angle6 = 0;
    Ref<Rigidbody> parentRb;
    int wallsLayer = 0;    // layer mask of one layer
    int ceilingLayer = 0;  // layer mask of one layer
    Ref<SwordController> swordController;

    // The layer a mask stands for: its highest layer, or -1 (none) for an empty mask.
    static int LayerNumber(int mask);
    // The sword's roll: the rotation about the depth axis, 0 to 360 degrees.
    float Roll() const;

    Routine WaitForPlayer();

    void OnTriggerEnter(Collider& other) override;

    static void DescribeFields(Binder<Sticker>& binder);

private:
    bool WallAccepts(float roll) const;
    bool CeilingAccepts(float roll) const;
    void StickToTheWall();
    void StickToTheCube(Object& cube);
    void PlayStickSound();
    void Unstuck();
};

} // namespace hf::game
