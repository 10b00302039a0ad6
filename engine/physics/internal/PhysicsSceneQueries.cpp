/*
 * Answers overlap, sweep and contact questions against the Bullet world. Each query hands Bullet a
 * callback that filters by what the proxies carry: the kind in user index 1, the layer in user
 * index 2. OverlapSphere and SphereCast flush waiting colliders first, so ones just added count;
 * Penetration and Touches share NearestContactDistance and take the world as it stands. Contact
 * distances are signed, with negative values meaning overlap.
 */
#include "engine/physics/internal/PhysicsScene.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ApproachingHit.h"

namespace hf::physics {

namespace {

// The distance of a body's nearest contact with the solid colliders that a query accepts;
// a negative one is how deep the body sinks in.
class NearestContact : public btCollisionWorld::ContactResultCallback {
public:
    NearestContact(const btRigidBody& body, int layer, std::uint32_t layerMask, bool staticOnly, const PhysicsSettings& settings)
        : _body(body), _layer(layer), _layerMask(layerMask), _staticOnly(staticOnly), _settings(settings) {}

    // Replaces Bullet's group-and-mask test. hasContactResponse drops triggers, and
    // checkCollideWith drops bodies joined to this one by a joint that disables collision between
    // them.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return other && other != &_body && other->hasContactResponse() && _body.checkCollideWith(other) && Accepts(*other);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*, int,
                             int) override {
        // Called for each contact point, so points at 0.01 and -0.03 leave -0.03, the deepest.
        distance = std::min(distance, point.getDistance());
        return 0;
    }

    // Stays infinite without a contact, which Penetration turns into 0 and Touches into false for
    // a finite distance.
    float distance = std::numeric_limits<float>::infinity();

private:
    bool Accepts(const btCollisionObject& other) const {
        const int kind = other.getUserIndex();
        if (kind != physics::BodyProxy && kind != physics::ColliderProxy) return false;
        // Kinematic bodies are body proxies as well, so staticOnly leaves them out too.
        if (_staticOnly && kind == physics::BodyProxy) return false;
        if (kind == physics::ColliderProxy && PhysicsScene::DataOf(*ColliderOf(other)).body) return false;
        const int layer = other.getUserIndex2();
        // Both must agree: a mask of 5 lets layers 0 and 2 through, and the matrix may still
        // refuse either for this body's layer.
        return ((_layerMask >> layer) & 1u) && _settings.Collides(_layer, layer);
    }

    const btRigidBody& _body;
    int _layer;
    std::uint32_t _layerMask;
    bool _staticOnly;
    const PhysicsSettings& _settings;
};

// The distance of the body's nearest contact, as the last step left it, with what the mask and
// the layer matrix accept; infinite when there is none.
float NearestContactDistance(btCollisionWorld& dynamics, btRigidBody& body, std::uint32_t layerMask, bool staticOnly,
                             const PhysicsSettings& settings) {
    NearestContact contact(body, body.getUserIndex2(), layerMask, staticOnly, settings);
    dynamics.contactTest(&body, contact);
    return contact.distance;
}

} // namespace

int PhysicsScene::OverlapSphere(const Vec3& centre, float radius, Collider** results, int capacity, std::uint32_t layerMask) {
    // Written as !(radius > 0) so that a NaN radius is refused too.
    if (!results || capacity <= 0 || !(radius > 0)) return 0;
    FlushPendingColliders();
    btSphereShape sphere(radius);
    // Lives on the stack and is never added to the world; contactTest only needs its shape and
    // pose.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));

    // Does not override needsCollision, so triggers are found as well as solid colliders.
    struct Collect : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe = nullptr;
        std::vector<Collider*> found;
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                                 const btCollisionObjectWrapper* wrap1, int, int index1) override {
            // Bullet also reports points that are close but still apart; those are no overlap.
            if (point.getDistance() > 0) return 0;
            // Bullet may pass the pair in either order, and the child index has to come from the
            // same side as the object.
            const bool probeFirst = wrap0->getCollisionObject() == probe;
            const btCollisionObject* object = probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
            const int index = probeFirst ? index1 : index0;
            Collider* collider = ColliderOf(*object);
            if (const Rigidbody* body = RigidbodyOf(*object)) {
                const auto& shapes = body->Data()->shapes;
                // For a body the index is that of the compound's child, which RebuildCompound
                // keeps in the order of shapes.
                if (index >= 0 && index < static_cast<int>(shapes.size())) collider = shapes[static_cast<std::size_t>(index)];
            }
            if (collider && std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
            return 0;
        }
    } collect;
    collect.probe = &probe;
    _dynamics->contactTest(&probe, collect);

    // Judged by the layer of the collider's own object, which may differ from the layer of its
    // body.
    std::erase_if(collect.found, [layerMask](const Collider* c) { return !((layerMask >> c->GetObject().Layer()) & 1u); });
    std::vector<std::pair<float, Collider*>> ordered;
    ordered.reserve(collect.found.size());
    for (Collider* collider : collect.found) ordered.emplace_back(glm::length(collider->WorldCenter() - centre), collider);
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        // Equal distances fall back to the id, so the order does not depend on how Bullet visited
        // the pairs.
        return a.first != b.first ? a.first < b.first : a.second->Id() < b.second->Id();
    });
    // Sorted before the cut, so a full buffer keeps the nearest: distances 3, 1 and 2 with a
    // capacity of 2 give 1 and 2.
    const int count = std::min(capacity, static_cast<int>(ordered.size()));
    for (int i = 0; i < count; ++i) results[i] = ordered[static_cast<std::size_t>(i)].second;
    return count;
}

btRigidBody* PhysicsScene::SimulatedBody(const Rigidbody& body) {
    const BodyData* data = body.Data();
    return data && data->body->isInWorld() ? data->body.get() : nullptr;
}

float PhysicsScene::Penetration(const Rigidbody& body, std::uint32_t layerMask, bool staticOnly) {
    btRigidBody* rigid = SimulatedBody(body);
    // A nearest distance of -0.03 becomes a depth of 0.03; a gap or no contact gives 0, as does a
    // body outside the simulation.
    return rigid ? std::max(0.0f, -NearestContactDistance(*_dynamics, *rigid, layerMask, staticOnly, Settings())) : 0;
}

// Leaves centre and normal untouched when it returns false.
bool PhysicsScene::SphereCast(const Vec3& from, const Vec3& to, float radius, std::uint32_t layerMask, Vec3& centre,
                              Vec3& normal) {
    if (from == to) return false;
    FlushPendingColliders();
    // The nearest solid body or collider on the mask's layers that the sphere moves into.
    struct Nearest : ApproachingHit {
        Nearest(const btVector3& from, const btVector3& to, std::uint32_t mask) : ApproachingHit(from, to), layerMask(mask) {}
        // Only the mask counts here, not the layer matrix, since the sphere has no layer of its
        // own.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (!object || !object->hasContactResponse()) return false;
            const int kind = object->getUserIndex();
            return (kind == BodyProxy || kind == ColliderProxy) && ((layerMask >> object->getUserIndex2()) & 1u);
        }
        std::uint32_t layerMask;
    } nearest(ToBt(from), ToBt(to), layerMask);
    // A radius of 0 or less is swept as a sphere of 0.001, close to a ray.
    const btSphereShape sphere(std::max(radius, 1e-3f));
    btTransform start = btTransform::getIdentity(), end = btTransform::getIdentity();
    start.setOrigin(ToBt(from));
    end.setOrigin(ToBt(to));
    _dynamics->convexSweepTest(&sphere, start, end, nearest);
    if (!nearest.hasHit()) return false;
    // This is the sphere's centre at the hit, not the point touched: a fraction of 0.25 on the way
    // from (0,0,0) to (8,0,0) gives (2,0,0).
    centre = glm::mix(from, to, static_cast<float>(nearest.m_closestHitFraction));
    normal = FromBt(nearest.m_hitNormalWorld.normalized());
    return true;
}

// within is only compared with the nearest contact Bullet reports; it does not widen the search.
// At 0 the body must touch or overlap.
bool PhysicsScene::Touches(const Rigidbody& body, std::uint32_t layerMask, float within) {
    btRigidBody* rigid = SimulatedBody(body);
    return rigid && NearestContactDistance(*_dynamics, *rigid, layerMask, false, Settings()) <= within;
}

} // namespace hf::physics
