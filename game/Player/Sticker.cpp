/*
 * Decides at each trigger contact whether the blade sticks, then freezes the sword's body and
 * gives the hero a hanging grip. The tests rely on flags and a take-off time kept in the sword
 * controller; StartFlying resets them, which makes the blade ready to stick again. A wall or
 * ceiling also starts a delayed check on the flight, while a cube becomes the sword's parent until
 * the next take-off detaches it.
 */
#include "game/Player/Sticker.h"

#include <bit>

#include "game/Creators/CharacterCreator.h"
#include "game/Managers/SoundManager.h"
#include "game/Player/Player.h"
#include "game/Player/PlayerAnimations.h"
#include "game/Player/PlayerAnimator.h"
#include "game/Player/SwordController.h"
#include "game/Props/FlyingCube.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace hf::game {

void Sticker::DescribeFields(Binder<Sticker>& binder) {
    binder.Field("angle1", &Sticker::angle1)
        .Field("angle2", &Sticker::angle2)
        .Field("angle3", &Sticker::angle3)
        .Field("angle4", &Sticker::angle4)
        .Field("angle5", &Sticker::angle5)
        .Field("angle6", &Sticker::angle6)
        .Field("parentRb", &Sticker::parentRb)
        .Field("wallsLayer", &Sticker::wallsLayer)
        .Field("ceilingLayer", &Sticker::ceilingLayer)
        .Field("swordController", &Sticker::swordController);
}

int Sticker::LayerNumber(int mask) {
    if (mask == 0) return -1;
    // A mask of 128 has a bit width of 8 and so gives layer 7. The cast is needed because
    // std::bit_width accepts only unsigned types.
    return std::bit_width(static_cast<unsigned>(mask)) - 1;
}

float Sticker::Roll() const { return math::ToEuler(parentRb->Rotation()).z; }

bool Sticker::WallAccepts(float roll) const {
    return (angle3 < roll && roll < angle4) || (angle5 < roll && roll < angle6);
}

// The two tests are joined by "or" because the window spans zero: with angle1 315 and angle2 45,
// rolls of 350 and 10 pass and 180 does not.
bool Sticker::CeilingAccepts(float roll) const { return roll > angle1 || roll < angle2; }

void Sticker::OnTriggerEnter(Collider& other) {
    const Player* player = CharacterCreator::Current();
    SwordController& sword = *swordController;
    if (!player || player->isDead || sword.collided || player->finished) return;
    if (GetTime().time - sword.timer < TakeOffGate) return;
    const float roll = Roll();
    Object& object = other.GetObject();
    // Tested before the layers, so a cube sticks at any roll even if its object lies on the wall
    // or ceiling layer.
    if (FlyingCube* cube = object.GetComponent<FlyingCube>()) {
        StickToTheCube(object);
        cube->Enable();
        return;
    }
    const int layer = object.Layer();
    if (layer == LayerNumber(wallsLayer)) {
        if (WallAccepts(roll)) StickToTheWall();
    } else if (layer == LayerNumber(ceilingLayer)) {
        if (CeilingAccepts(roll)) StickToTheWall();
    }
}

void Sticker::StickToTheWall() {
    SwordController& sword = *swordController;
    // Must be set before StopFlying below, which may try to stand the hero up; Resurrect refuses
    // only while this flag shows a stuck sword.
    sword.collided = true;
    parentRb->SetKinematic(true);
    PlayStickSound();
    if (Player* player = CharacterCreator::Current()) {
        player->HoldSword(Player::Hold::Hanging);
        player->GetPlayerAnimator().ChangeAnimation(GetRandom().Range(0, 2) == 0 ? PlayerAnimations::Hanging1
                                                                                 : PlayerAnimations::Hanging2);
    }
    sword.StopFlying();
    StartRoutine(WaitForPlayer());
}

void Sticker::StickToTheCube(Object& cube) {
    SwordController& sword = *swordController;
    sword.collided = true;
    // The first flag blocks further sticking; this one makes StopFlying choose the weaker muscle
    // settings.
    sword.collidedWithCube = true;
    PlayStickSound();
    parentRb->SetKinematic(true);
    if (Player* player = CharacterCreator::Current()) player->HoldSword(Player::Hold::Hanging);
    parentRb->GetObject().SetParent(&cube, true);
}

void Sticker::PlayStickSound() {
    if (SoundManager::SoundOn() && swordController->audioSource) swordController->audioSource->Play();
}

Routine Sticker::WaitForPlayer() {
    // Counted in real time, so a changed game time scale does not stretch or shorten the wait.
    co_await WaitRealSeconds(ReleaseCheck);
    Unstuck();
}

void Sticker::Unstuck() {
    // Sticking to a wall or ceiling cleared active, so finding it set means that a flight began
    // during the wait. StartFlying then runs once more and moves the take-off time to now.
    if (swordController->active) swordController->StartFlying();
}

} // namespace hf::game
