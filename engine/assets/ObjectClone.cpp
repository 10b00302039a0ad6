/*
 * Clones a live object tree in two passes. The first creates the objects and components and
 * records which copy stands for which original; the second copies the component fields. Fields
 * wait because a reference may point to a part of the tree that the first pass has not reached
 * yet.
 */
#include "engine/assets/ObjectClone.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/World.h"

namespace hf {
namespace {

// A component made by the first pass whose fields the second has still to copy. It owns nothing;
// both components belong to their objects.
struct PendingCopy {
    const ComponentRegistry::Entry* entry;
    Component* copy;
    const Component* original;
};

// First pass: the objects and empty components, so that every reference of the second
// pass finds its counterpart wherever it lies in the tree.
void CopyInto(World& world, Object& copy, const Object& original, RefRemap::Map& counterparts,
              std::vector<PendingCopy>& pending) {
    counterparts[&original] = {&copy, &copy};
    copy.SetLayer(original.Layer());
    Transform& transform = copy.GetTransform();
    transform.SetLocalPosition(original.GetTransform().LocalPosition());
    transform.SetLocalRotation(original.GetTransform().LocalRotation());
    transform.SetLocalScale(original.GetTransform().LocalScale());
    if (!original.ActiveSelf()) copy.SetActive(false);
    for (const auto& component : original.Components()) {
        // Skipped before the registry lookup, so a destroyed component of a type that cannot be
        // copied does not refuse the clone.
        if (component->IsDestroyed()) continue;
        const std::string type = component->TypeName();
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
        if (!entry || !entry->copy)
            throw std::invalid_argument("cannot clone '" + original.Name() + "': its " + type + " cannot be copied");
        Component& added = entry->add(copy);
        if (!component->Enabled()) added.SetEnabled(false);
        // Keyed by the address of the Component base, in the same map as the objects.
        counterparts[static_cast<const Component*>(component.get())] = {static_cast<Component*>(&added), &added};
        pending.push_back({entry, &added, component.get()});
    }
    for (const auto& child : original.Children())
        if (!child->IsDestroyed())
            CopyInto(world, world.CreateObject(child->Name(), &copy), *child, counterparts, pending);
}

} // namespace

Object& ObjectClone::Build(World& world, Object* parent) const {
    RefRemap::Map counterparts;
    std::vector<PendingCopy> pending;
    Object& root = world.CreateObject(_original.Name(), parent);
    try {
        CopyInto(world, root, _original, counterparts, pending);
    } catch (...) {
        // The refusal may come deep in the tree, when objects already exist, so the partial copy
        // goes before the error is passed on.
        world.Destroy(root);
        throw;
    }
    // Must stay in scope through the loop: the copy calls receive no map, so references are
    // redirected through this object.
    const RefRemap remap(counterparts);
    for (const PendingCopy& step : pending) step.entry->copy(*step.copy, *step.original);
    return root;
}

} // namespace hf
