/*
 * Turns Bullet's contact points into one begin event per collider pair and holds it for a later
 * callback. Gather walks the manifolds after a step, compares pair keys with those of the step
 * before and queues the new pairs; Dispatch empties that queue and the one for broken joints, and
 * Deliver tells one side at a time. A collider or joint may be gone by the time its entry is
 * dispatched, so entries hold Refs that are resolved again before use.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace hf::physics {

namespace {

// A pair begins to touch only this close; once touching it stays so while Bullet
// keeps the manifold point, so resting contacts do not begin again and again.
constexpr btScalar BeginDistance = 0.005f;

// A collider with an object of its own is found directly; a body is a compound, so the point's
// child index picks from shapes, kept in child order. An index outside that list gives nullptr,
// and Gather skips the point.
Collider* ColliderAt(const btCollisionObject& object, int childIndex) {
    if (Collider* collider = ColliderOf(object)) return collider;
    const Rigidbody* body = RigidbodyOf(object);
    if (!body) return nullptr;
    const auto& shapes = PhysicsScene::DataOf(*body).shapes;
    if (childIndex < 0 || childIndex >= static_cast<int>(shapes.size())) return nullptr;
    return shapes[static_cast<std::size_t>(childIndex)];
}

// A dynamic body answers with the velocities saved before the step, as the solver has changed the
// current ones by now: linear (0,-3,0), angular (0,0,2) and an offset of (1,0,0) from the centre
// of mass give (0,-1,0). An object that is no rigid body counts as still.
Vec3 VelocityAt(const btCollisionObject& object, const btVector3& point) {
    const btRigidBody* body = btRigidBody::upcast(&object);
    if (!body) return Vec3(0);
    if (body->isKinematicObject()) return FromBt(body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()));
    const BodyData& data = PhysicsScene::DataOf(*RigidbodyOf(*body));
    return FromBt(data.linearBefore + data.angularBefore.cross(point - body->getCenterOfMassPosition()));
}

// The smaller id takes the upper half, so the order in which Bullet lists a pair does not matter:
// ids 7 and 3 give (3 << 32) | 7 either way.
std::uint64_t PairKey(const Collider& a, const Collider& b) {
    const std::uint64_t low = std::min(a.Id(), b.Id());
    const std::uint64_t high = std::max(a.Id(), b.Id());
    return (low << 32) | (high & 0xFFFFFFFFu);
}

// Snapshot of an object's components, so a callback may add or destroy any of them.
void Notify(World& world, Object& object, const std::function<void(Component&)>& call, const char* hook) {
    std::vector<Ref<Component>> receivers;
    receivers.reserve(object.Components().size());
    for (const auto& component : object.Components()) receivers.emplace_back(component.get());
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        world.Call(*component, hook, [&] { call(*component); });
    }
}

} // namespace

void ContactTracker::Gather(btCollisionDispatcher& dispatcher) {
    std::swap(_touching, _previous);
    _touching.clear();
    std::vector<std::uint64_t> begun;  // this step's new pairs, few
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject& objectA = *manifold.getBody0();
        const btCollisionObject& objectB = *manifold.getBody1();
        const bool trigger = ((objectA.getUserIndex3() | objectB.getUserIndex3()) & TriggerFlag) != 0;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            Collider* a = ColliderAt(objectA, point.m_index0);
            Collider* b = ColliderAt(objectB, point.m_index1);
            if (!a || !b) continue;
            const std::uint64_t key = PairKey(*a, *b);
            const bool wasTouching = std::binary_search(_previous.begin(), _previous.end(), key);
            // A new pair at 0.01 stays out of _touching as well, so it can still begin in a later
            // step at 0.004; from then on 0.01 no longer stops it.
            if (!wasTouching && point.getDistance() > BeginDistance) continue;
            _touching.push_back(key);
            // Several points can belong to one pair; the first to qualify makes the event.
            if (wasTouching || std::find(begun.begin(), begun.end(), key) != begun.end()) continue;
            begun.push_back(key);
            const btVector3 where = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            _begins.push_back({a, b, FromBt(where), FromBt(point.m_normalWorldOnB), VelocityAt(objectA, where), VelocityAt(objectB, where), trigger});
        }
    }
    // The next Gather searches this list by bisection, so it must end up sorted.
    std::sort(_touching.begin(), _touching.end());
    _touching.erase(std::unique(_touching.begin(), _touching.end()), _touching.end());
}

void ContactTracker::AddBrokenJoint(Joint& joint, float force) { _broken.push_back({&joint, force}); }

void ContactTracker::Dispatch() {
    std::vector<Broken> broken;
    // Swapped out first, so what a callback queues waits for the next Dispatch instead of growing
    // the list being walked.
    broken.swap(_broken);
    for (const Broken& entry : broken) {
        Joint* joint = entry.joint.Get();
        if (!joint) continue;
        _world.Call(*joint, "JointBreak", [&] { joint->broke.Raise(entry.force); });
        _world.Destroy(*joint);
    }
    std::vector<Begin> begins;
    begins.swap(_begins);
    for (const Begin& begin : begins) {
        Collider* a = begin.a.Get();
        Collider* b = begin.b.Get();
        if (!a || !b) continue;
        Deliver(*a, *b, begin, true);
        // The first delivery may have destroyed either collider, so both are looked up again.
        if ((a = begin.a.Get()) && (b = begin.b.Get())) Deliver(*b, *a, begin, false);
    }
}

void ContactTracker::Deliver(Collider& own, Collider& other, const Begin& begin, bool ownIsA) {
    Ref<Object> ownObject(&own.GetObject());
    Rigidbody* ownBody = own.AttachedRigidbody();
    // Left empty when the collider sits on the body's own object, which would otherwise be told
    // twice.
    Ref<Object> bodyObject(ownBody && &ownBody->GetObject() != &own.GetObject() ? &ownBody->GetObject() : nullptr);
    Ref<Collider> otherRef(&other);
    Ref<Collider> ownRef(&own);
    Rigidbody* otherBody = other.AttachedRigidbody();
    Ref<Object> otherObject(otherBody ? &otherBody->GetObject() : &other.GetObject());

    auto call = [&](Component& receiver) {
        Collider* otherCollider = otherRef.Get();
        if (!otherCollider) return;
        if (begin.trigger) {
            receiver.OnTriggerEnter(*otherCollider);
            return;
        }
        Contact contact;
        contact.otherObject = otherObject.Get();
        contact.otherCollider = otherCollider;
        contact.thisCollider = ownRef.Get();
        contact.point = begin.point;
        // Each side gets a normal pointing toward itself and its own velocity minus the other's:
        // with A at (0,-3,0) and B still, A reads (0,-3,0) and B reads (0,3,0).
        contact.normal = ownIsA ? begin.normalOnB : -begin.normalOnB;
        contact.relativeVelocity = ownIsA ? begin.velocityA - begin.velocityB : begin.velocityB - begin.velocityA;
        receiver.OnContactBegin(contact);
    };
    const char* hook = begin.trigger ? "OnTriggerEnter" : "OnContactBegin";
    for (const Ref<Object>& receiver : {ownObject, bodyObject})
        if (Object* object = receiver.Get(); object && object->ActiveInHierarchy()) Notify(_world, *object, call, hook);
}

} // namespace hf::physics
