#pragma once
// Scene object: name, active flag, layer 0-31, transform, children and components.
// The world owns root objects; an object owns its children and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hf {

class World;

class Object : public Lifetime {
public:
    Object(World& world, std::string name);
    ~Object();

    World& GetWorld() const { return _world; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    int Layer() const { return _layer; }
    void SetLayer(int layer);  // 0-31; out-of-range values are refused with an error log

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Deactivating runs OnDisable of every enabled component below and ends their routines;
    // activating runs creation (for components never created) and OnEnable.
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    Object* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    // Moves this object under parent (nullptr: to the scene root). With keepWorldPose the
    // world position and rotation stay; otherwise the local values stay.
    void SetParent(Object* parent, bool keepWorldPose = true);
    bool IsChildOf(const Object& ancestor) const;
    // Child by path of names separated by '/', or nullptr.
    Object* FindChild(std::string_view path) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // Room for this many children and components, for a builder that knows how many come.
    void Reserve(std::size_t children, std::size_t components) {
        _children.reserve(children);
        _components.reserve(components);
    }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (auto* match = As<T>(component.get()); match && !component->IsDestroyed()) return match;
        return nullptr;
    }

    // Own object first, then the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* object = this; object; object = object->_parent)
            if (T* match = object->GetComponent<T>()) return match;
        return nullptr;
    }

    // Own object first, then the subtree depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* match = GetComponent<T>()) return match;
        for (const auto& child : _children)
            if (T* match = child->GetComponentInChildren<T>(includeInactive)) return match;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& component : _components)
            if (auto* match = As<T>(component.get()); match && !component->IsDestroyed()) out.push_back(match);
        for (const auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
    }

    // Marked for destruction; it leaves the scene at the end of the frame.
    bool IsDestroyed() const { return _destroyed; }

private:
    friend class World;

    // The component as a T, or null. A final type has no subtypes: one comparison of
    // types tells, where a cast would walk the component's class hierarchy (a level build
    // looks up thousands of components).
    template <class T>
    static T* As(Component* component) {
        if constexpr (std::is_final_v<T>) return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        else return dynamic_cast<T*>(component);
    }

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy(bool parentActive);
    std::unique_ptr<Object> DetachFromParent();

    World& _world;
    std::string _name;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    Transform _transform{*this};
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

} // namespace hf

namespace hf {

template <class T>
T* Component::GetComponent() const { return _object->GetComponent<T>(); }

template <class T>
T* Component::GetComponentInParent() const { return _object->GetComponentInParent<T>(); }

} // namespace hf
