#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace hf {

int Physics::OverlapSphere(World& world, const Vec3& centre, float radius, Collider** results, int capacity,
                           std::uint32_t layerMask) {
    return world.GetSystem<PhysicsWorld>().OverlapSphere(centre, radius, results, capacity, layerMask);
}

namespace {

// The deepest contact of a body with the solid colliders that a query accepts.
class DeepestContact : public btCollisionWorld::ContactResultCallback {
public:
    DeepestContact(const btRigidBody& body, int layer, std::uint32_t layerMask, bool staticOnly, const PhysicsSettings& settings)
        : _body(body), _layer(layer), _layerMask(layerMask), _staticOnly(staticOnly), _settings(settings) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return other && other != &_body && other->hasContactResponse() && _body.checkCollideWith(other) && Accepts(*other);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*, int,
                             int) override {
        depth = std::max(depth, -point.getDistance());
        return 0;
    }

    float depth = 0;

private:
    bool Accepts(const btCollisionObject& other) const {
        const int kind = other.getUserIndex();
        if (kind != physics::BodyProxy && kind != physics::ColliderProxy) return false;
        if (_staticOnly && kind == physics::BodyProxy) return false;
        if (kind == physics::ColliderProxy && static_cast<const Collider*>(other.getUserPointer())->Data()->body) return false;
        const int layer = other.getUserIndex2();
        return ((_layerMask >> layer) & 1u) && _settings.Collides(_layer, layer);
    }

    const btRigidBody& _body;
    int _layer;
    std::uint32_t _layerMask;
    bool _staticOnly;
    const PhysicsSettings& _settings;
};

} // namespace

float Physics::Penetration(World& world, const Rigidbody& body, std::uint32_t layerMask, bool staticOnly) {
    if (!body.Data() || !body.Data()->body->isInWorld()) return 0;
    physics::PhysicsScene& scene = world.GetSystem<PhysicsWorld>().Scene();
    btRigidBody& rigid = *body.Data()->body;
    DeepestContact contact(rigid, rigid.getUserIndex2(), layerMask, staticOnly, scene.Settings());
    scene.Dynamics().contactTest(&rigid, contact);
    return contact.depth;
}

std::uint32_t Physics::LayerMask(std::initializer_list<int> layers) {
    std::uint32_t mask = 0;
    for (int layer : layers)
        if (layer >= 0 && layer < PhysicsSettings::LayerCount) mask |= 1u << layer;
    return mask;
}

} // namespace hf
