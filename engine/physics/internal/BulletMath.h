#pragma once
// The one place where engine math and Bullet math meet.
#include <btBulletDynamicsCommon.h>

#include "engine/core/MathUtil.h"

namespace hf::physics {

inline btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vec3& position, const Quat& rotation) { return btTransform(ToBt(rotation), ToBt(position)); }

} // namespace hf::physics
