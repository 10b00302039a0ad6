#pragma once
// Component types that content can name, with their fields bound by name. A type lists
// its fields in a static DescribeFields; each module's RegisterTypes names its types:
//
//   void Camera::DescribeFields(Binder<Camera>& binder) {
//       binder.Field("fieldOfView", &Camera::fieldOfView).Field("main", &Camera::main);
//   }
//   ComponentRegistry::Register<Camera>("Camera");   // in engine/scene/RegisterTypes.cpp
//
// A field kept behind a setter binds through Custom, as Rigidbody's mass does:
//   binder.Custom("mass", [](Rigidbody& body, const FieldValue& value) { body.SetMass(value.AsFloat()); });
//
// Field kinds: int, float, bool, std::string, Vec2, Vec3, Quat (Euler degrees), Color,
// enumerations (Enum), Ref<Object>, Ref<C> of a component type (the referenced object's
// component), shared_ptr<A> of an asset type, std::vector of any of these, and Custom.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/ContentErrors.h"
#include "engine/assets/FieldValue.h"
#include "engine/core/Object.h"

namespace hf {

using FieldSetter = std::function<void(void* target, const FieldValue& value)>;

struct FieldBinding {
    std::string name;
    FieldSetter set;
};

namespace detail {

template <class V>
struct IsVector : std::false_type {};
template <class V>
struct IsVector<std::vector<V>> : std::true_type {};
template <class V>
struct IsRef : std::false_type {};
template <class V>
struct IsRef<Ref<V>> : std::true_type {
    using Target = V;
};
template <class V>
struct IsShared : std::false_type {};
template <class V>
struct IsShared<std::shared_ptr<V>> : std::true_type {
    using Target = V;
};

template <class V>
V Read(const FieldValue& value) {
    if constexpr (std::is_same_v<V, int>) return value.AsInt();
    else if constexpr (std::is_same_v<V, float>) return value.AsFloat();
    else if constexpr (std::is_same_v<V, bool>) return value.AsBool();
    else if constexpr (std::is_same_v<V, std::string>) return value.AsString();
    else if constexpr (std::is_same_v<V, Vec2>) return value.AsVec2();
    else if constexpr (std::is_same_v<V, Vec3>) return value.AsVec3();
    else if constexpr (std::is_same_v<V, Quat>) return value.AsEulerRotation();
    else if constexpr (std::is_same_v<V, Color>) return value.AsColor();
    else if constexpr (IsShared<V>::value) return value.AsAsset<typename IsShared<V>::Target>();
    else if constexpr (IsRef<V>::value) {
        using Target = typename IsRef<V>::Target;
        Object* object = value.AsObject();
        if (!object) return V();
        if constexpr (std::is_same_v<Target, Object>) return V(object);
        else {
            Target* component = object->GetComponent<Target>();
            if (!component) value.Fail("the referenced object '" + object->Name() + "' has no such component");
            return V(component);
        }
    } else if constexpr (IsVector<V>::value) {
        using Element = typename V::value_type;
        if (!value.IsArray()) value.Fail("expected a list");
        V list;
        ContentErrors errors;  // every bad element, not only the first
        for (std::size_t i = 0; i < value.Size(); ++i) errors.Try([&] { list.push_back(Read<Element>(value.At(i))); });
        errors.ThrowIfAny();
        return list;
    } else {
        static_assert(sizeof(V) == 0, "this field type cannot be bound from content");
    }
}

} // namespace detail

template <class T>
class Binder {
public:
    explicit Binder(std::vector<FieldBinding>& fields) : _fields(fields) {}

    template <class V>
    Binder& Field(std::string name, V T::*member) {
        _fields.push_back({std::move(name), [member](void* target, const FieldValue& value) {
                               static_cast<T*>(target)->*member = detail::Read<V>(value);
                           }});
        return *this;
    }

    template <class E, std::size_t N>
        requires std::is_enum_v<E>
    Binder& Enum(std::string name, E T::*member, const char* const (&names)[N]) {
        _fields.push_back({std::move(name), [member, &names](void* target, const FieldValue& value) {
                               static_cast<T*>(target)->*member = static_cast<E>(value.AsEnum(names, N));
                           }});
        return *this;
    }

    Binder& Custom(std::string name, std::function<void(T&, const FieldValue&)> set) {
        _fields.push_back({std::move(name), [set = std::move(set)](void* target, const FieldValue& value) {
                               set(*static_cast<T*>(target), value);
                           }});
        return *this;
    }

private:
    std::vector<FieldBinding>& _fields;
};

template <class T>
using ComponentBinder = Binder<T>;

template <class T>
void DescribeInto(std::vector<FieldBinding>& fields) {
    Binder<T> binder(fields);
    if constexpr (requires { T::DescribeFields(binder); }) T::DescribeFields(binder);
}

class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::function<Component&(Object&)> add;  // adds without lifecycle while a template is built
        void* (*target)(Component&);              // the component as the T its field setters expect
        std::vector<FieldBinding> fields;
        // Gives `to` the field values of `from` (same type); null when T cannot be copied.
        void (*copy)(Component& to, const Component& from) = nullptr;
    };

    // Registering a name again replaces its entry. A type without DescribeFields has no fields.
    template <class T>
    static void Register(const std::string& name) {
        Entry entry{name, [](Object& object) -> Component& { return object.AddComponent<T>(); },
                    [](Component& component) -> void* { return static_cast<T*>(&component); }, {}};
        if constexpr (std::is_copy_assignable_v<T>)
            entry.copy = [](Component& to, const Component& from) { static_cast<T&>(to) = static_cast<const T&>(from); };
        DescribeInto<T>(entry.fields);
        Entries()[name] = std::move(entry);
    }

    static const Entry* Find(const std::string& name);

private:
    static std::map<std::string, Entry>& Entries();
};

} // namespace hf
