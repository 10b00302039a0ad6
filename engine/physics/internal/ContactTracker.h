#pragma once
// Finds which collider pairs began to touch in a step and delivers contact-begin and
// trigger-entry after it, each receiver re-checked before its callback.
#include <cstdint>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/Ref.h"

class btCollisionDispatcher;
class btCollisionObject;

namespace hf {
class Collider;
class Joint;
class World;
}

namespace hf::physics {

class ContactTracker {
public:
    explicit ContactTracker(World& world) : _world(world) {}

    // After a step: records the pairs that began touching in it.
    void Gather(btCollisionDispatcher& dispatcher);
    void AddBrokenJoint(Joint& joint, float force);
    void Dispatch();

private:
    struct Begin {
        Ref<Collider> a;
        Ref<Collider> b;
        Vec3 point;
        Vec3 normalOnB;  // from b toward a
        Vec3 velocityA;
        Vec3 velocityB;
        bool trigger;
    };
    struct Broken {
        Ref<Joint> joint;
        float force;
    };

    void Deliver(Collider& own, Collider& other, const Begin& begin, bool ownIsA);

    World& _world;
    std::vector<std::uint64_t> _touching;  // pair keys, sorted once gathered
    std::vector<std::uint64_t> _previous;
    std::vector<Begin> _begins;
    std::vector<Broken> _broken;
};

} // namespace hf::physics
