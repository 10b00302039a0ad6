/*
 * Keeps a collider in the physics scene exactly as long as it is enabled, and hands out ids from a
 * shared counter that starts at 1.
 */
#include "engine/physics/Collider.h"

#include <atomic>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace hf {

namespace {
std::atomic<std::uint64_t> nextColliderId{1};
}

Collider::Collider() : _id(nextColliderId++) {}
Collider::~Collider() = default;

Rigidbody* Collider::AttachedRigidbody() const { return _data ? _data->body : nullptr; }

Vec3 Collider::WorldCenter() const { return GetTransform().TransformPoint(center); }

void Collider::SetTrigger(bool trigger) {
    isTrigger = trigger;
    Refresh();
}

void Collider::Refresh() {
    // A disabled collider needs nothing here, since OnEnable adds it with its current fields.
    if (!_data) return;
    physics::PhysicsScene& scene = GetWorld().GetSystem<PhysicsWorld>().Scene();
    scene.RemoveCollider(*this);
    scene.AddCollider(*this);
}

void Collider::OnEnable() { GetWorld().GetSystem<PhysicsWorld>().Scene().AddCollider(*this); }

void Collider::OnDisable() {
    // FindSystem, unlike GetSystem, does not create a physics system just to remove a collider
    // from it.
    if (PhysicsWorld* physics = GetWorld().FindSystem<PhysicsWorld>()) physics->Scene().RemoveCollider(*this);
}

} // namespace hf
