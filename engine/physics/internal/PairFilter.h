#pragma once
// Pairs worth testing: layers that collide, never two parts of one body, triggers
// only with a body on one side, solid pairs only with a dynamic body on one side.
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/BulletMath.h"

namespace hf::physics {

class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsSettings& settings) : _settings(settings) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    const PhysicsSettings& _settings;
};

} // namespace hf::physics
