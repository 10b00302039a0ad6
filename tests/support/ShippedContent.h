#pragma once
// A world over the shipped content folder, with helpers to build its templates and to
// measure what they put in the scene.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "support/ShippedContentRoot.h"

namespace hf::test {

struct Bounds {
    Vec3 min{1e9f};
    Vec3 max{-1e9f};

    void Add(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Bounds& other) {
        Add(other.min);
        Add(other.max);
    }
    // The eight corners of a box, given in local space, placed by toWorld.
    void AddBox(const Mat4& toWorld, const Vec3& centre, const Vec3& half) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            Add(Vec3(toWorld * Vec4(centre + sign * half, 1)));
        }
    }
    // Overlap deeper than `slack` on both axes of the level's plane.
    bool OverlapsInPlane(const Bounds& other, float slack = 0.01f) const {
        return min.x < other.max.x - slack && other.min.x < max.x - slack && min.y < other.max.y - slack &&
               other.min.y < max.y - slack;
    }
};

// World-space box around a collider's shape.
inline Bounds BoundsOf(const Collider& collider) {
    const ColliderShape shape = collider.Shape();
    const Mat4& toWorld = collider.GetTransform().LocalToWorld();
    Bounds bounds;
    Vec3 half = shape.size * 0.5f;
    if (shape.kind == ColliderShape::Kind::Sphere) half = Vec3(shape.radius);
    if (shape.kind == ColliderShape::Kind::Capsule) {
        half = Vec3(shape.radius);
        half[shape.direction] = shape.height * 0.5f;
    }
    bounds.AddBox(toWorld, collider.center, half);
    return bounds;
}

inline Bounds BoundsOfColliders(const Object& root) {
    std::vector<Collider*> colliders;
    root.GetComponentsInChildren(colliders);
    Bounds bounds;
    for (const Collider* collider : colliders) bounds.Add(BoundsOf(*collider));
    return bounds;
}

// The weapons of the shipped weapon list, by type name, in list order.
inline std::vector<std::string> ShippedWeaponTypes() {
    const auto read = [](const std::string& path) {
        std::ifstream in(ShippedContentRoot() / path);
        return nlohmann::json::parse(in, nullptr, false);
    };
    std::vector<std::string> types;
    const auto list = read("configs/WeaponDataConfigs.json");
    if (list.is_discarded()) return types;
    for (const auto& path : list["fields"]["weaponConfigs"]) {
        const auto weapon = read(path.get<std::string>());
        if (!weapon.is_discarded()) types.push_back(weapon["fields"].value("weaponType", ""));
    }
    return types;
}

class ShippedContent {
public:
    ShippedContent() { world.GetSystem<Assets>().SetRoot(ShippedContentRoot()); }

    std::shared_ptr<Template> Load(const std::string& path) { return world.GetSystem<Assets>().Load<Template>(path); }

    // Builds a shipped template at a position, scaled by a holder object (colliders read
    // their scale when they are enabled); throws when the template is missing.
    Object& Place(const std::string& path, const Vec3& position = Vec3(0), const Vec3& scale = Vec3(1)) {
        const std::shared_ptr<Template> loaded = Load(path);
        if (!loaded) throw std::runtime_error(path + " is missing");
        Object& holder = world.CreateObject(path);
        holder.GetTransform().SetPosition(position);
        holder.GetTransform().SetLocalScale(scale);
        return world.Instantiate(*loaded, &holder);
    }

    // A ground box with its top at `top`.
    Object& PlaceGround(float top = 0, const std::string& path = "templates/props/Ground.json") {
        return Place(path, Vec3(0, top - 0.5f, 0), Vec3(30, 1, 4));
    }

    void RunSeconds(float seconds) {
        const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
        for (int i = 0; i < frames; ++i) world.Frame(0.02f);
    }

    World world;
};

} // namespace hf::test
