/*
 * Carries out structural changes to the scene tree and keeps the effective active state in step
 * with them. Ownership sits in the parent's child list or, for a root, in the world's root list,
 * so moving an object means moving its unique_ptr between lists. Changes to an object's own switch
 * or its parent end in RefreshActiveInHierarchy, which passes real transitions to the world; the
 * world then runs the hooks and updates the flags down the subtree.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/World.h"

namespace hf {

Object::Object(World& world, std::string name) : _world(world), _name(std::move(name)) {}

Object::~Object() = default;

void Object::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("object '" + _name + "': layer " + std::to_string(layer) + " is outside 0-31");
        return;
    }
    _layer = layer;
}

void Object::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActiveInHierarchy(_parent ? _parent->_activeInHierarchy : true);
}

void Object::RefreshActiveInHierarchy(bool parentActive) {
    const bool active = parentActive && _activeSelf;
    if (active == _activeInHierarchy) return;
    if (active) _world.ActivateTree(*this);
    else _world.DeactivateTree(*this);
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* object = _parent; object; object = object->_parent)
        if (object == &ancestor) return true;
    return false;
}

// Takes one name per pass: "A/B" finds direct child A, then its direct child B. The first match on
// a level is final, with no return to a later sibling of the same name. An empty path gives this
// object.
Object* Object::FindChild(std::string_view path) const {
    const Object* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& child : current->_children)
            if (child->_name == name) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(current);
}

// Leaves _parent as it was. The caller receives ownership, so dropping the result deletes the
// whole subtree.
std::unique_ptr<Object> Object::DetachFromParent() {
    auto& siblings = _parent ? _parent->_children : _world._roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    if (parent == this || (parent && parent->IsChildOf(*this))) {
        Log::Error("object '" + _name + "' cannot become a child of its own subtree");
        return;
    }
    // Read while the old parent is still linked, because world values are derived through it.
    const Vec3 position = _transform.Position();
    const Quat rotation = _transform.Rotation();
    std::unique_ptr<Object> self = DetachFromParent();
    _parent = parent;
    (parent ? parent->_children : _world._roots).push_back(std::move(self));
    // MarkStale stops at a node that is already stale, so the flag is cleared first to force the
    // version bump.
    _transform._stale = false;
    _transform.MarkStale();
    if (keepWorldPose) _transform.SetPositionAndRotation(position, rotation);
    RefreshActiveInHierarchy(parent ? parent->_activeInHierarchy : true);
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added._object = this;
    _components.push_back(std::move(component));
    _world.Register(added);
    if (_activeInHierarchy && !_world.Constructing()) {
        _world.Awaken(added);
        _world.EnableIfReady(added);
    }
}

} // namespace hf
