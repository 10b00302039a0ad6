#pragma once
// Component types that content can name, with their fields bound by name. A type lists
// its fields in a static DescribeFields; each module's RegisterTypes names its types:
//
//   void Camera::DescribeFields(Binder<Camera>& binder) {
//       binder.Field("fieldOfView", &Camera::fieldOfView).Field("main", &Camera::main);
//   }
//   ComponentRegistry::Register<Camera>("Camera");   // in engine/scene/RegisterTypes.cpp
//
// A field kept behind a setter binds through Custom with a way to read it back, as
// Rigidbody's mass does:
//   binder.Custom("mass", &Rigidbody::Mass, [](Rigidbody& body, const FieldValue& value) { body.SetMass(value.AsFloat()); });
//
// Every binding also knows its field's type and reads its value as text, so the field
// reference (FieldReference) lists every type's fields with their defaults.
//
// Field kinds: int, float, bool, std::string, Vec2, Vec3, Quat (Euler degrees), Color,
// enumerations (Enum), Ref<Object>, Ref<C> of a component type (the referenced object's
// component), shared_ptr<A> of an asset type, std::vector of any of these, and Custom.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/ContentErrorCollector.h"
#include "engine/assets/FieldValue.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"

namespace hf {

using FieldSetter = std::function<void(void* target, const FieldValue& value)>;

struct FieldBinding {
    std::string name;
    FieldSetter set;
    std::string type;                              // as the field reference names it
    std::function<std::string(const void*)> show;  // the field's value in a target, as JSON text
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
        ContentErrorCollector errors;  // every bad element, not only the first
        for (std::size_t i = 0; i < value.Size(); ++i) errors.Try([&] { list.push_back(Read<Element>(value.At(i))); });
        errors.ThrowIfAny();
        return list;
    } else {
        static_assert(sizeof(V) == 0, "this field type cannot be bound from content");
    }
}

// The last part of a C++ type's name ("Rigidbody" for hf::Rigidbody).
std::string ShortTypeName(const std::type_info& type);
std::string ShowNumber(float number);
std::string ShowText(const std::string& text);
std::string ShowList(const std::vector<std::string>& items);
std::string Framed(const char* before, const std::string& text, const char* after);

template <class V>
std::string TypeText() {
    if constexpr (std::is_same_v<V, int>) return "int";
    else if constexpr (std::is_same_v<V, float>) return "float";
    else if constexpr (std::is_same_v<V, bool>) return "bool";
    else if constexpr (std::is_same_v<V, std::string>) return "text";
    else if constexpr (std::is_same_v<V, Vec2>) return "Vec2";
    else if constexpr (std::is_same_v<V, Vec3>) return "Vec3";
    else if constexpr (std::is_same_v<V, Quat>) return "rotation (Euler degrees)";
    else if constexpr (std::is_same_v<V, Color>) return "Color";
    else if constexpr (IsShared<V>::value) return Framed("asset ", ShortTypeName(typeid(typename IsShared<V>::Target)), "");
    else if constexpr (IsRef<V>::value) return Framed("Ref<", ShortTypeName(typeid(typename IsRef<V>::Target)), ">");
    else if constexpr (IsVector<V>::value) return Framed("list of ", TypeText<typename V::value_type>(), "");
    else static_assert(sizeof(V) == 0, "this field type has no name in the field reference");
}

template <class V>
std::string Show(const V& value) {
    if constexpr (std::is_same_v<V, int>) return std::to_string(value);
    else if constexpr (std::is_same_v<V, float>) return ShowNumber(value);
    else if constexpr (std::is_same_v<V, bool>) return value ? "true" : "false";
    else if constexpr (std::is_same_v<V, std::string>) return ShowText(value);
    else if constexpr (std::is_same_v<V, Vec2>) return ShowList({ShowNumber(value.x), ShowNumber(value.y)});
    else if constexpr (std::is_same_v<V, Vec3>) return ShowList({ShowNumber(value.x), ShowNumber(value.y), ShowNumber(value.z)});
    else if constexpr (std::is_same_v<V, Quat>) return Show(math::ToEuler(value));
    else if constexpr (std::is_same_v<V, Color>)
        return ShowList({ShowNumber(value.r), ShowNumber(value.g), ShowNumber(value.b), ShowNumber(value.a)});
    else if constexpr (IsShared<V>::value || IsRef<V>::value) return value ? "(set in code)" : "null";
    else if constexpr (IsVector<V>::value) {
        std::vector<std::string> items;
        for (const auto& item : value) items.push_back(Show(item));
        return ShowList(items);
    } else static_assert(sizeof(V) == 0, "this field type cannot be shown");
}

} // namespace detail

template <class T>
class Binder {
public:
    explicit Binder(std::vector<FieldBinding>& fields) : _fields(fields) {}

    template <class V>
    Binder& Field(std::string name, V T::*member) {
        _fields.push_back({std::move(name),
                           [member](void* target, const FieldValue& value) {
                               static_cast<T*>(target)->*member = detail::Read<V>(value);
                           },
                           detail::TypeText<V>(),
                           [member](const void* target) { return detail::Show(static_cast<const T*>(target)->*member); }});
        return *this;
    }

    template <class E, std::size_t N>
        requires std::is_enum_v<E>
    Binder& Enum(std::string name, E T::*member, const char* const (&names)[N]) {
        std::string type = "one of";
        for (std::size_t i = 0; i < N; ++i) {
            type += i ? ", " : " ";
            type += names[i];
        }
        _fields.push_back({std::move(name),
                           [member, &names](void* target, const FieldValue& value) {
                               static_cast<T*>(target)->*member = static_cast<E>(value.AsEnum(names, N));
                           },
                           std::move(type), [member, &names](const void* target) {
                               const auto index = static_cast<std::size_t>(static_cast<const T*>(target)->*member);
                               return index < N ? detail::ShowText(names[index]) : std::to_string(index);
                           }});
        return *this;
    }

    // `get` reads the field back (a member pointer, a getter or a function of the target).
    template <class Get>
    Binder& Custom(std::string name, Get get, std::function<void(T&, const FieldValue&)> set) {
        using V = std::decay_t<std::invoke_result_t<Get, const T&>>;
        _fields.push_back({std::move(name),
                           [set = std::move(set)](void* target, const FieldValue& value) { set(*static_cast<T*>(target), value); },
                           detail::TypeText<V>(),
                           [get](const void* target) { return detail::Show(V(std::invoke(get, *static_cast<const T*>(target)))); }});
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
        // A T as constructed, before content binds it: what its fields default to.
        std::shared_ptr<const void> (*probe)() = nullptr;
    };

    // Registering a name again replaces its entry. A type without DescribeFields has no fields.
    template <class T>
    static void Register(const std::string& name) {
        Entry entry{name, [](Object& object) -> Component& { return object.AddComponent<T>(); },
                    [](Component& component) -> void* { return static_cast<T*>(&component); }, {}};
        if constexpr (std::is_copy_assignable_v<T>)
            entry.copy = [](Component& to, const Component& from) { static_cast<T&>(to) = static_cast<const T&>(from); };
        entry.probe = []() -> std::shared_ptr<const void> { return std::make_shared<const T>(); };
        DescribeInto<T>(entry.fields);
        Entries()[name] = std::move(entry);
    }

    static const Entry* Find(const std::string& name);
    static const std::map<std::string, Entry>& All() { return Entries(); }

private:
    static std::map<std::string, Entry>& Entries();
};

} // namespace hf
