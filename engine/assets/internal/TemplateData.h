#pragma once
// A template file compiled once at load: every nested template expanded, every
// override applied, every field name resolved to its setter. Internal to engine/assets.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StringHash.h"

namespace hf {

struct TemplateField {
    std::string name;   // as the component registered it
    std::string label;  // "Type.name", for messages
    FieldSetter set;
    const nlohmann::json* value;  // inside one of TemplateData::documents
    std::size_t scope;            // the file that declared the value: its ids resolve refs
};

struct TemplateComponent {
    const ComponentRegistry::Entry* entry;
    bool enabled = true;
    std::vector<TemplateField> fields;
};

struct TemplateNode {
    static constexpr std::size_t NoParent = static_cast<std::size_t>(-1);

    std::string name;
    std::string path;  // "Root/Child", from the template's root
    std::size_t parent = NoParent;
    std::size_t childCount = 0;
    bool active = true;
    int layer = 0;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    std::vector<TemplateComponent> components;
};

// One file's ids; a nested template brings its own, so ids never cross files.
struct TemplateScope {
    std::string file;
    StringMap<std::size_t> ids;  // id -> node index
};

struct TemplateData {
    std::string file;
    std::vector<TemplateNode> nodes;  // a parent always comes before its children
    std::vector<TemplateScope> scopes;
    std::vector<std::shared_ptr<const nlohmann::json>> documents;  // own file and every nested one
    std::size_t componentCount = 0;
};

} // namespace hf
