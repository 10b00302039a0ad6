#pragma once
// What a contact-begin callback receives. Pointers are valid for the callback only;
// keep a Ref to anything needed later.
#include "engine/core/MathUtil.h"

namespace hf {

class Object;
class Collider;

struct Contact {
    Object* otherObject = nullptr;      // the other body's object, or the other collider's when it has no body
    Collider* otherCollider = nullptr;  // the other party's collider that touched
    Collider* thisCollider = nullptr;   // the receiving side's collider that touched
    Vec3 point{0};                      // world point between the two surfaces
    Vec3 normal{0, 1, 0};               // world normal pointing from the other party toward this one
    Vec3 relativeVelocity{0};           // this side's velocity at the point minus the other's
};

} // namespace hf
