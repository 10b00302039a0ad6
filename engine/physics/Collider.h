#pragma once
// Collider: a shape on an object. It belongs to the nearest enabled Rigidbody on its
// object or an ancestor (the body's compound shape); without one it is static. A
// trigger takes part in trigger entry only, never in contact response.
// Authored fields are read when the collider is enabled; call Refresh after changing
// them at run time.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace hf {

class Rigidbody;
namespace physics {
struct ColliderData;
class PhysicsScene;
}

// The geometry a collider stands for, in its object's space before scaling.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Convex };
    Kind kind = Kind::Box;
    Vec3 size{1};             // box: full extents
    float radius = 0.5f;      // sphere, capsule
    float height = 2;         // capsule: end to end, caps included
    int direction = 1;        // capsule axis: 0 x, 1 y, 2 z
    std::vector<Vec3> points; // convex hull points
};

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0};  // shape centre in the object's space

    Collider();
    ~Collider() override;

    virtual ColliderShape Shape() const = 0;

    // The body this collider belongs to, or nullptr when it is static or disabled.
    Rigidbody* AttachedRigidbody() const;
    Vec3 WorldCenter() const;
    void SetTrigger(bool trigger);
    // Re-reads the authored fields (shape, centre, trigger) while enabled.
    void Refresh();
    // Unique per collider, in creation order; overlap queries break distance ties by it.
    std::uint64_t Id() const { return _id; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::PhysicsScene;
    physics::ColliderData* Data() const { return _data.get(); }
    std::unique_ptr<physics::ColliderData> _data;
    std::uint64_t _id;
};

} // namespace hf
