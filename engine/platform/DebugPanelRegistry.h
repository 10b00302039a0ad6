#pragma once
// Option containers for the developer panel. A container holds typed properties
// (read through a getter, written through an optional setter) and actions, each
// with a category the panel groups them by. Knows nothing of how it is drawn.
#include "engine/core/WorldSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hf {

class World;

class DebugPanelRegistry : public WorldSystem {
public:
    DebugPanelRegistry() = default;
    // The world's own registry, reached with world.GetSystem<DebugPanelRegistry>().
    explicit DebugPanelRegistry(World&) {}

    using Value = std::variant<bool, int, float, std::string>;
    enum class Kind { Bool, Int, Float, Text };  // same order as Value's alternatives

    struct Property {
        std::string name;
        std::string category;
        Kind kind;
        std::function<Value()> get;
        std::function<void(const Value&)> set;  // empty: read-only

        bool ReadOnly() const { return !set; }
        Value Get() const;
        // Throws std::logic_error when read-only or when the value is of another kind.
        void Set(const Value& value) const;
    };

    struct Action {
        std::string name;
        std::string category;
        std::function<void()> run;
    };

    class Container {
    public:
        explicit Container(std::string name) : _name(std::move(name)) {}

        const std::string& Name() const { return _name; }

        // Empty setters make read-only properties. Names are unique within a container.
        Container& AddBool(std::string name, std::string category, std::function<bool()> get,
                           std::function<void(bool)> set = {});
        Container& AddInt(std::string name, std::string category, std::function<int()> get,
                          std::function<void(int)> set = {});
        Container& AddFloat(std::string name, std::string category, std::function<float()> get,
                            std::function<void(float)> set = {});
        Container& AddText(std::string name, std::string category, std::function<std::string()> get,
                           std::function<void(const std::string&)> set = {});
        Container& AddAction(std::string name, std::string category, std::function<void()> run);

        const std::vector<Property>& Properties() const { return _properties; }
        const std::vector<Action>& Actions() const { return _actions; }
        const Property* FindProperty(std::string_view name) const;
        const Action* FindAction(std::string_view name) const;

        // Categories in order of first appearance, properties before actions; "" for uncategorised.
        std::vector<std::string> Categories() const;

    private:
        template <typename T>
        Container& AddTyped(std::string name, std::string category, Kind kind,
                            std::function<T()> get, std::function<void(const T&)> set);
        void RequireNewName(const std::string& name) const;

        std::string _name;
        std::vector<Property> _properties;
        std::vector<Action> _actions;
    };

    // Throws std::invalid_argument when the name is empty or already registered.
    Container& Add(std::string name);
    bool Remove(std::string_view name);
    Container* Find(std::string_view name);

    // In registration order.
    std::vector<const Container*> Containers() const;

private:
    std::vector<std::unique_ptr<Container>> _containers;
};

} // namespace hf
