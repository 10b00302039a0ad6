#include "engine/core/Transform.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"

namespace hf {

const Transform* Transform::ParentTransform() const {
    const Object* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::MarkStale() {
    // A stale node's subtree is stale too, so the walk can stop there; its
    // version already differs from whatever was read before it went stale.
    if (_stale) return;
    _stale = true;
    ++_version;
    for (const auto& child : _owner.Children()) child->GetTransform().MarkStale();
}

void Transform::Recompute() const {
    if (!_stale) return;
    // Translation times rotation times scale, written out: the rotation's columns scaled.
    const glm::mat3 rotation = glm::mat3_cast(_localRotation);
    const Mat4 local(Vec4(rotation[0] * _localScale.x, 0), Vec4(rotation[1] * _localScale.y, 0), Vec4(rotation[2] * _localScale.z, 0),
                     Vec4(_localPosition, 1));
    if (const Transform* parent = ParentTransform()) {
        _localToWorld = parent->LocalToWorld() * local;
        _worldRotation = glm::normalize(parent->Rotation() * _localRotation);
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
    }
    _stale = false;
}

void Transform::SetLocalPosition(const Vec3& position) {
    _localPosition = position;
    _stale = false;  // so the walk below bumps this node even if it was stale
    MarkStale();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    _localRotation = glm::normalize(rotation);
    _stale = false;
    MarkStale();
}

void Transform::SetLocalScale(const Vec3& scale) {
    _localScale = scale;
    _stale = false;
    MarkStale();
}

const Mat4& Transform::LocalToWorld() const {
    Recompute();
    return _localToWorld;
}

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

Quat Transform::Rotation() const {
    Recompute();
    return _worldRotation;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(const Vec3& position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    const Transform* parent = ParentTransform();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    // Physics writes every body's pose at every step: one walk over the subtree, and the
    // world pose cached again at once, while the parent's is at hand.
    const Transform* parent = ParentTransform();
    _localPosition = parent ? parent->InverseTransformPoint(position) : position;
    _localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
    _stale = false;
    MarkStale();
    Recompute();
}

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(glm::affineInverse(LocalToWorld()) * Vec4(world, 1));
}

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 forward = target - Position();
    if (glm::length(forward) < 1e-6f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(forward), worldUp));
}

} // namespace hf
