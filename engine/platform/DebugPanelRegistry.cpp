/*
 * Keeps named containers of debug options and gives callers one uniform way to read and write
 * them. The typed Add functions wrap their getters and setters so that every property speaks
 * Value, with Kind remembering which alternative it holds. Property::Set checks that kind before
 * the wrapped setter unpacks the value. Names are checked on the way in, so a lookup by name has
 * at most one match.
 */
#include "engine/platform/DebugPanelRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace hf {

namespace {

// Derives the kind from the variant itself: a float makes a Value with index 2, which is
// Kind::Float. Reordering either list alone would break this, and Set's check with it.
template <typename T>
constexpr DebugPanelRegistry::Kind KindOf() {
    return static_cast<DebugPanelRegistry::Kind>(DebugPanelRegistry::Value(T{}).index());
}

const char* KindName(DebugPanelRegistry::Kind kind) {
    switch (kind) {
    case DebugPanelRegistry::Kind::Bool: return "bool";
    case DebugPanelRegistry::Kind::Int: return "int";
    case DebugPanelRegistry::Kind::Float: return "float";
    case DebugPanelRegistry::Kind::Text: return "text";
    }
    return "?";
}

} // namespace

DebugPanelRegistry::Value DebugPanelRegistry::Property::Get() const { return get(); }

void DebugPanelRegistry::Property::Set(const Value& value) const {
    if (ReadOnly()) throw std::logic_error("debug property '" + name + "' is read-only");
    // Kinds must match exactly, with no conversion: giving int 1 to a float property throws "takes
    // float, not int".
    auto given = static_cast<Kind>(value.index());
    if (given != kind) {
        throw std::logic_error("debug property '" + name + "' takes " + KindName(kind) + ", not " +
                               KindName(given));
    }
    set(value);
}

template <typename T>
DebugPanelRegistry::Container& DebugPanelRegistry::Container::AddTyped(
    std::string name, std::string category, Kind kind, std::function<T()> get,
    std::function<void(const T&)> set) {
    if (!get) throw std::invalid_argument("debug property '" + name + "' has no getter");
    // Has to run before the name is moved into the property.
    RequireNewName(name);
    Property property{std::move(name), std::move(category), kind, [get] { return Value(get()); }, {}};
    // std::get would throw on another alternative, but Property::Set has already compared the
    // kinds. Without a setter the property's set stays empty, which is what ReadOnly tests.
    if (set) property.set = [set](const Value& value) { set(std::get<T>(value)); };
    // Growing the vector may move its elements, so pointers from FindProperty should not be kept
    // across a later Add.
    _properties.push_back(std::move(property));
    return *this;
}

DebugPanelRegistry::Container& DebugPanelRegistry::Container::AddBool(
    std::string name, std::string category, std::function<bool()> get, std::function<void(bool)> set) {
    std::function<void(const bool&)> setter;
    // Adapts the by-value setter to the const reference AddTyped expects. An empty setter must not
    // be wrapped: the lambda would make the property look writable and throw
    // std::bad_function_call when set. AddInt and AddFloat do the same.
    if (set) setter = [set](const bool& v) { set(v); };
    return AddTyped<bool>(std::move(name), std::move(category), KindOf<bool>(), std::move(get), setter);
}

DebugPanelRegistry::Container& DebugPanelRegistry::Container::AddInt(
    std::string name, std::string category, std::function<int()> get, std::function<void(int)> set) {
    std::function<void(const int&)> setter;
    if (set) setter = [set](const int& v) { set(v); };
    return AddTyped<int>(std::move(name), std::move(category), KindOf<int>(), std::move(get), setter);
}

DebugPanelRegistry::Container& DebugPanelRegistry::Container::AddFloat(
    std::string name, std::string category, std::function<float()> get, std::function<void(float)> set) {
    std::function<void(const float&)> setter;
    if (set) setter = [set](const float& v) { set(v); };
    return AddTyped<float>(std::move(name), std::move(category), KindOf<float>(), std::move(get), setter);
}

DebugPanelRegistry::Container& DebugPanelRegistry::Container::AddText(
    std::string name, std::string category, std::function<std::string()> get,
    std::function<void(const std::string&)> set) {
    // The text setter already takes a const reference, so it passes through unwrapped and an empty
    // one stays empty.
    return AddTyped<std::string>(std::move(name), std::move(category), KindOf<std::string>(),
                                 std::move(get), std::move(set));
}

DebugPanelRegistry::Container& DebugPanelRegistry::Container::AddAction(
    std::string name, std::string category, std::function<void()> run) {
    if (!run) throw std::invalid_argument("debug action '" + name + "' has no callback");
    RequireNewName(name);
    _actions.push_back({std::move(name), std::move(category), std::move(run)});
    return *this;
}

// Properties and actions share one set of names, so an action cannot take the name of a property
// in the same container. The comparison is exact, including case.
void DebugPanelRegistry::Container::RequireNewName(const std::string& name) const {
    if (name.empty()) throw std::invalid_argument("debug option in '" + _name + "' has no name");
    if (FindProperty(name) || FindAction(name)) {
        throw std::invalid_argument("debug option '" + name + "' already exists in '" + _name + "'");
    }
}

const DebugPanelRegistry::Property* DebugPanelRegistry::Container::FindProperty(std::string_view name) const {
    auto it = std::find_if(_properties.begin(), _properties.end(),
                           [name](const Property& p) { return p.name == name; });
    return it == _properties.end() ? nullptr : &*it;
}

const DebugPanelRegistry::Action* DebugPanelRegistry::Container::FindAction(std::string_view name) const {
    auto it = std::find_if(_actions.begin(), _actions.end(), [name](const Action& a) { return a.name == name; });
    return it == _actions.end() ? nullptr : &*it;
}

std::vector<std::string> DebugPanelRegistry::Container::Categories() const {
    std::vector<std::string> categories;
    // The linear search keeps the order of first appearance. Properties in "Ads", "World", "Ads"
    // and an action in "Cheats" give "Ads", "World", "Cheats".
    auto note = [&categories](const std::string& category) {
        if (std::find(categories.begin(), categories.end(), category) == categories.end()) {
            categories.push_back(category);
        }
    };
    for (const auto& property : _properties) note(property.category);
    for (const auto& action : _actions) note(action.category);
    return categories;
}

DebugPanelRegistry::Container& DebugPanelRegistry::Add(std::string name) {
    if (name.empty()) throw std::invalid_argument("debug option container needs a name");
    if (Find(name)) throw std::invalid_argument("debug option container '" + name + "' is already registered");
    // Each container is allocated on its own, so the returned reference survives later Adds even
    // when the vector reallocates; it ends when the container is removed.
    _containers.push_back(std::make_unique<Container>(std::move(name)));
    return *_containers.back();
}

bool DebugPanelRegistry::Remove(std::string_view name) {
    auto it = std::find_if(_containers.begin(), _containers.end(),
                           [name](const auto& c) { return c->Name() == name; });
    if (it == _containers.end()) return false;
    // Destroys the container with its callbacks, so references and pointers to it, including those
    // from Find and Containers, dangle afterwards.
    _containers.erase(it);
    return true;
}

DebugPanelRegistry::Container* DebugPanelRegistry::Find(std::string_view name) {
    auto it = std::find_if(_containers.begin(), _containers.end(),
                           [name](const auto& c) { return c->Name() == name; });
    return it == _containers.end() ? nullptr : it->get();
}

// The list is a snapshot: containers added later do not appear in it.
std::vector<const DebugPanelRegistry::Container*> DebugPanelRegistry::Containers() const {
    std::vector<const Container*> result;
    for (const auto& container : _containers) result.push_back(container.get());
    return result;
}

} // namespace hf
