#include "engine/physics/internal/PhysicsScene.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace hf::physics {

int PhysicsScene::OverlapSphere(const Vec3& centre, float radius, Collider** results, int capacity, std::uint32_t layerMask) {
    if (!results || capacity <= 0 || !(radius > 0)) return 0;
    FlushPendingColliders();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));

    struct Collect : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe = nullptr;
        std::vector<Collider*> found;
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                                 const btCollisionObjectWrapper* wrap1, int, int index1) override {
            if (point.getDistance() > 0) return 0;
            const bool probeFirst = wrap0->getCollisionObject() == probe;
            const btCollisionObject* object = probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
            const int index = probeFirst ? index1 : index0;
            Collider* collider = nullptr;
            if (object->getUserIndex() == ColliderProxy) {
                collider = static_cast<Collider*>(object->getUserPointer());
            } else if (object->getUserIndex() == BodyProxy) {
                const auto& shapes = static_cast<Rigidbody*>(object->getUserPointer())->Data()->shapes;
                if (index >= 0 && index < static_cast<int>(shapes.size())) collider = shapes[static_cast<std::size_t>(index)];
            }
            if (collider && std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
            return 0;
        }
    } collect;
    collect.probe = &probe;
    _dynamics->contactTest(&probe, collect);

    std::erase_if(collect.found, [layerMask](const Collider* c) { return !((layerMask >> c->GetObject().Layer()) & 1u); });
    std::vector<std::pair<float, Collider*>> ordered;
    ordered.reserve(collect.found.size());
    for (Collider* collider : collect.found) ordered.emplace_back(glm::length(collider->WorldCenter() - centre), collider);
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->Id() < b.second->Id();
    });
    const int count = std::min(capacity, static_cast<int>(ordered.size()));
    for (int i = 0; i < count; ++i) results[i] = ordered[static_cast<std::size_t>(i)].second;
    return count;
}
} // namespace hf::physics
