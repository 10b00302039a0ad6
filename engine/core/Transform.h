#pragma once
// Pose of a scene object relative to its parent. World values are derived and
// cached; a local change marks the object and its subtree stale.
#include <cstdint>

#include "engine/core/MathUtil.h"

namespace hf {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return math::ToEuler(_localRotation); }

    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(math::FromEuler(degrees)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAngles() const { return math::ToEuler(Rotation()); }
    Vec3 LossyScale() const;
    const Mat4& LocalToWorld() const;

    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(math::FromEuler(degrees)); }
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }

    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    void Translate(const Vec3& worldDelta) { SetPosition(Position() + worldDelta); }
    // Turns the object so that +z points at the target, keeping +y as close to worldUp as possible.
    void LookAt(const Vec3& target, const Vec3& worldUp = Vec3(0, 1, 0));

    // Bumped whenever this object's world pose may have changed (own or a parent's change).
    std::uint64_t Version() const { return _version; }

    Object& Owner() const { return _owner; }

private:
    friend class Object;

    const Transform* ParentTransform() const;
    void MarkStale();
    void Recompute() const;

    Object& _owner;
    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    std::uint64_t _version = 0;
    mutable bool _stale = true;
    mutable Mat4 _localToWorld{1};
    mutable Quat _worldRotation{1, 0, 0, 0};
};

} // namespace hf
