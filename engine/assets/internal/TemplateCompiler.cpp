/*
 * Turns a JSON tree into a flat list of nodes that refer to each other by index, recursing through
 * entries and their children. A plain entry appends a new node, while an entry with a template key
 * has the asset database load that file and copies its finished nodes in. Properties, components
 * and overrides are then laid over nodes already in the list, and fields keep pointers into JSON
 * documents stored alongside. Nodes are only appended, and a parent goes in before its children,
 * which later steps rely on. Compile ends with one pass that fills in paths, child counts and
 * depths.
 */
#include "engine/assets/internal/TemplateCompiler.h"

#include <algorithm>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Template.h"
#include "engine/assets/BindContext.h"

namespace hf {
namespace {

// The largest size_t, so index 0 stays free to mean the first node, the root.
constexpr std::size_t NoParent = TemplateNode::NoParent;
// Compile pushes this file's own scope first, so it sits at 0 and nested scopes follow it.
constexpr std::size_t FileScope = 0;

// Keys an object entry, a nested template instance and an override may carry.
#define HF_OBJECT_KEYS "name", "id", "active", "layer", "position", "rotation", "scale", "components", "children"

std::string Join(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

// Points into the entry rather than copying, so the result lives only as long as the JSON does. A
// missing name and a name that is no string both give null.
const std::string* NameOf(const nlohmann::json& entry) {
    auto name = entry.find("name");
    return name != entry.end() && name->is_string() ? &name->get_ref<const std::string&>() : nullptr;
}

} // namespace

TemplateCompiler::TemplateCompiler(Assets& assets, std::string file, std::shared_ptr<const nlohmann::json> document)
    : _assets(assets), _file(std::move(file)), _document(std::move(document)) {}

// Good for one call per compiler, since the result is moved out of the member at the end. The
// scope and document must be in place before the walk: DeclareId writes to scope 0, and fields
// point into the document.
TemplateData TemplateCompiler::Compile() {
    _data.file = _file;
    _data.scopes.push_back({_file, {}});
    _data.documents.push_back(_document);
    CompileEntry(*_document, NoParent, "(file)");
    // Paths and depths wait until the walk is over, because an override may still rename a node
    // whose children are already in the list. With parents first, one forward pass finds each
    // parent's path and depth ready.
    std::vector<std::size_t> depths(_data.nodes.size(), 0);
    for (std::size_t i = 0; i < _data.nodes.size(); ++i) {
        TemplateNode& node = _data.nodes[i];
        node.path = node.parent == NoParent ? node.name : Join(_data.nodes[node.parent].path, node.name);
        // Counted afresh: a nested template's root has a new parent here. Parents come first.
        node.childCount = 0;
        if (node.parent != NoParent) ++_data.nodes[node.parent].childCount;
        _data.componentCount += node.components.size();
        depths[i] = node.parent == NoParent ? 1 : depths[node.parent] + 1;
        // The root counts as level 1, so a chain of 128 objects passes and the 129th is refused.
        // Levels brought in by nested templates count too.
        if (depths[i] > MaxObjectDepth)
            Fail(node.path, "children", "objects nest deeper than " + std::to_string(MaxObjectDepth) + " levels");
    }
    return std::move(_data);
}

std::size_t TemplateCompiler::CompileEntry(const Json& entry, std::size_t parent, const std::string& label) {
    if (!entry.is_object()) Fail(PathOf(parent), label, "expected an object, got " + entry.dump());
    // An instance may leave out its name and keep the nested root's, so this branch comes before
    // the name check.
    if (entry.contains("template")) return CompileInstance(entry, parent, label);
    const std::string* name = NameOf(entry);
    if (!name || name->empty()) Fail(PathOf(parent), label + ".name", "an object needs a name");

    // Kept as an index, because compiling children grows the vector and could leave a reference
    // dangling.
    const std::size_t node = _data.nodes.size();
    _data.nodes.push_back({});
    _data.nodes[node].parent = parent;
    _data.nodes[node].name = *name;
    CheckKeys(entry, {HF_OBJECT_KEYS}, node);
    ApplyProperties(entry, node);
    CompileChildren(entry, node);
    return node;
}

std::size_t TemplateCompiler::CompileInstance(const Json& entry, std::size_t parent, const std::string& label) {
    const std::string* name = NameOf(entry);
    // The node does not exist yet, so its path for messages is put together here: under Level, an
    // entry named Door reads Level/Door, and an unnamed first child Level/children[0].
    const std::string where = Join(parent == NoParent ? "" : PathOf(parent), name ? *name : label);
    const Json& templateValue = entry["template"];
    if (!templateValue.is_string()) Fail(where, "template", "expected a path under content/, got " + templateValue.dump());
    const std::string path = templateValue.get<std::string>();
    // Asked before Load, so that A nesting B nesting A ends in a message here instead of another
    // load of A.
    if (_assets.IsLoading(typeid(Template), path)) Fail(where, "template", "'" + path + "' includes itself");
    const std::shared_ptr<Template> nested = _assets.Load<Template>(path);
    if (!nested) Fail(where, "template", "missing template '" + path + "'");

    // The order matters: overrides are resolved before this entry's own children are added, so an
    // override path finds only objects that came from the template.
    const std::size_t root = Expand(nested->Data(), parent);
    ApplyProperties(entry, root);
    CheckKeys(entry, {"template", "overrides", HF_OBJECT_KEYS}, root);
    if (auto overrides = entry.find("overrides"); overrides != entry.end()) ApplyOverrides(*overrides, root, path);
    CompileChildren(entry, root);
    return root;
}

// Copies the nested tree below parent; its values keep resolving refs in its own file's ids.
std::size_t TemplateCompiler::Expand(const TemplateData& nested, std::size_t parent) {
    // Node indices and scope numbers shift by what the lists already hold. With 5 nodes and 1
    // scope present, nested node 2 becomes 7, a child of nested node 0 gets parent 5, and a field
    // in nested scope 0 moves to scope 1.
    const std::size_t base = _data.nodes.size();
    const std::size_t scopeBase = _data.scopes.size();
    // Taken by value, since the loaded template may be nested elsewhere too and must stay as it
    // was compiled.
    for (TemplateNode node : nested.nodes) {
        node.parent = node.parent == NoParent ? parent : base + node.parent;
        for (TemplateComponent& component : node.components)
            for (TemplateField& field : component.fields) field.scope += scopeBase;
        _data.nodes.push_back(std::move(node));
    }
    for (TemplateScope scope : nested.scopes) {
        for (auto& [id, index] : scope.ids) index += base;
        _data.scopes.push_back(std::move(scope));
    }
    // The copied fields still point into these documents, so sharing them keeps the JSON alive
    // even if the nested template is released.
    _data.documents.insert(_data.documents.end(), nested.documents.begin(), nested.documents.end());
    return base;
}

// Runs one typed read with the file, object path and field name at hand for messages. The
// FieldValue is given the addresses of the value and of this local context, so read has to return
// a finished value, not the FieldValue.
template <class Read>
auto TemplateCompiler::ReadValue(const Json& value, std::size_t node, std::string_view field, Read read) const {
    const std::string path = PathOf(node);
    const BindContext context{_file, path, field};
    return read(MakeFieldValue(value, context));
}

// Serves new objects, instance roots and override targets alike. Only keys present in the entry
// change the node, so whatever an instance leaves out keeps the template's value. Unknown keys are
// passed over here; CheckKeys refuses them.
void TemplateCompiler::ApplyProperties(const Json& entry, std::size_t node) {
    TemplateNode& target = _data.nodes[node];
    // The name first, so every later message shows the object's final path.
    if (auto name = entry.find("name"); name != entry.end()) {
        target.name = ReadValue(*name, node, "name", [](const FieldValue& v) { return v.AsString(); });
        if (target.name.empty()) Fail(PathOf(node), "name", "an object needs a name");
    }
    for (const auto& [key, value] : entry.items()) {
        if (key == "active") target.active = ReadValue(value, node, key, [](const FieldValue& v) { return v.AsBool(); });
        else if (key == "position") target.position = ReadValue(value, node, key, [](const FieldValue& v) { return v.AsVec3(); });
        else if (key == "rotation")
            target.rotation = ReadValue(value, node, key, [](const FieldValue& v) { return v.AsEulerRotation(); });
        else if (key == "scale") target.scale = ReadValue(value, node, key, [](const FieldValue& v) { return v.AsVec3(); });
        else if (key == "layer") {
            const int layer = ReadValue(value, node, key, [](const FieldValue& v) { return v.AsInt(); });
            if (layer < 0 || layer > 31) Fail(PathOf(node), key, "layer " + std::to_string(layer) + " is outside 0-31");
            target.layer = layer;
        }
    }
    if (auto id = entry.find("id"); id != entry.end()) DeclareId(*id, node);
    if (auto components = entry.find("components"); components != entry.end()) ApplyComponents(*components, node);
}

// The id goes into this file's scope even when the node came from a nested template, so one node
// can have an id here and another in its own file.
void TemplateCompiler::DeclareId(const Json& id, std::size_t node) {
    if (!id.is_string() || id.get_ref<const std::string&>().empty())
        Fail(PathOf(node), "id", "expected a non-empty text, got " + id.dump());
    auto& ids = _data.scopes[FileScope].ids;
    const std::string& text = id.get_ref<const std::string&>();
    if (auto it = ids.find(text); it != ids.end())
        Fail(PathOf(node), "id", "id '" + text + "' is already used by '" + PathOf(it->second) + "'");
    ids.emplace(text, node);
}

// The k-th entry of a type overrides the object's k-th component of that type, if any;
// otherwise it adds one.
void TemplateCompiler::ApplyComponents(const Json& list, std::size_t node) {
    if (!list.is_array()) Fail(PathOf(node), "components", "expected a list, got " + list.dump());
    std::map<const ComponentRegistry::Entry*, std::size_t> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& item = list[i];
        const std::string label = "components[" + std::to_string(i) + "]";
        if (!item.is_object()) Fail(PathOf(node), label, "expected an object, got " + item.dump());
        for (const auto& [key, value] : item.items())
            if (key != "type" && key != "enabled" && key != "fields")
                Fail(PathOf(node), label + "." + key, "unknown key (expected one of: type, enabled, fields)");
        auto type = item.find("type");
        if (type == item.end() || !type->is_string()) Fail(PathOf(node), label + ".type", "a component needs a type");
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type->get<std::string>());
        if (!entry) Fail(PathOf(node), label + ".type", "unknown component type '" + type->get<std::string>() + "'");

        auto& components = _data.nodes[node].components;
        auto match = components.begin();
        // Skips as many components of this type as the list has already used. On an object with
        // Light, Sound, Light, the second Light entry starts with skip 1, passes the first Light
        // and stops at the last; a third starts with 2, reaches the end and is added.
        for (std::size_t skip = seen[entry]++;; ++match) {
            if (match == components.end()) {
                // Inserting may move the vector's contents, so match is taken anew from the
                // result.
                match = components.insert(components.end(), TemplateComponent{entry, true, {}});
                break;
            }
            if (match->entry == entry && skip-- == 0) break;
        }
        if (auto enabled = item.find("enabled"); enabled != item.end())
            match->enabled = ReadValue(*enabled, node, label + ".enabled", [](const FieldValue& v) { return v.AsBool(); });
        if (auto fields = item.find("fields"); fields != item.end()) ApplyFields(*fields, *match, node);
    }
}

void TemplateCompiler::ApplyFields(const Json& fields, TemplateComponent& component, std::size_t node) {
    const std::string& type = component.entry->name;
    if (!fields.is_object()) Fail(PathOf(node), type + ".fields", "expected an object of fields, got " + fields.dump());
    for (const auto& item : fields.items()) {
        // Named, not bound: lambdas may capture only variables (clang refuses bindings).
        const std::string& name = item.key();
        const Json& value = item.value();
        const auto& bindings = component.entry->fields;
        auto binding = std::find_if(bindings.begin(), bindings.end(), [&](const FieldBinding& b) { return b.name == name; });
        if (binding == bindings.end()) {
            std::string known;
            for (const FieldBinding& b : bindings) known += (known.empty() ? "" : ", ") + b.name;
            Fail(PathOf(node), type + "." + name,
                 "unknown field of " + type + (known.empty() ? " (it has none)" : " (known: " + known + ")"));
        }
        // Holds a pointer to the JSON, not a copy, and carries this file's scope, so refs in an
        // overriding value resolve against the ids of the file that wrote it.
        TemplateField field{name, type + "." + name, binding->set, &value, FileScope};
        auto existing = std::find_if(component.fields.begin(), component.fields.end(),
                                     [&](const TemplateField& f) { return f.name == name; });
        // Replacing in place keeps each field at most once per component, in its first position.
        if (existing != component.fields.end()) *existing = std::move(field);
        else component.fields.push_back(std::move(field));
    }
}

void TemplateCompiler::ApplyOverrides(const Json& overrides, std::size_t root, const std::string& templatePath) {
    if (!overrides.is_object()) Fail(PathOf(root), "overrides", "expected an object of child paths, got " + overrides.dump());
    // Resolve every path before applying any, so a rename cannot hide a sibling override.
    std::vector<std::pair<std::size_t, const Json*>> targets;
    for (const auto& [path, value] : overrides.items()) {
        const std::size_t target = FindByPath(root, path);
        if (target == NoParent) Fail(PathOf(root), "overrides." + path, "no object '" + path + "' in '" + templatePath + "'");
        if (!value.is_object()) Fail(PathOf(root), "overrides." + path, "expected an object, got " + value.dump());
        // The template and overrides keys are refused here: an override changes an existing object
        // and cannot swap in another template, though its children may be instances.
        CheckKeys(value, {HF_OBJECT_KEYS}, target);
        targets.emplace_back(target, &value);
    }
    for (const auto& [target, value] : targets) {
        ApplyProperties(*value, target);
        CompileChildren(*value, target);
    }
}

// Adds to the children the node already has, so an instance or override can extend a nested tree
// but not replace its children.
void TemplateCompiler::CompileChildren(const Json& entry, std::size_t node) {
    auto children = entry.find("children");
    if (children == entry.end()) return;
    if (!children->is_array()) Fail(PathOf(node), "children", "expected a list, got " + children->dump());
    for (std::size_t i = 0; i < children->size(); ++i)
        CompileEntry((*children)[i], node, "children[" + std::to_string(i) + "]");
}

// Follows child names down from root and gives NoParent when a step has no match. For Arm/Hand it
// finds Arm below root, then Hand below Arm. An empty path gives root itself.
std::size_t TemplateCompiler::FindByPath(std::size_t root, std::string_view path) const {
    std::size_t current = root;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        std::size_t next = NoParent;
        // Children sit after their parent, so the scan can start one past it. Among siblings of
        // the same name the first one wins.
        for (std::size_t i = current + 1; i < _data.nodes.size() && next == NoParent; ++i)
            if (_data.nodes[i].parent == current && _data.nodes[i].name == name) next = i;
        if (next == NoParent) return NoParent;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

// Walks up the parent links and reads the names as they are now, because the stored path is not
// filled in until the end of Compile.
std::string TemplateCompiler::PathOf(std::size_t node) const {
    if (node == NoParent) return "(root)";
    std::string path = _data.nodes[node].name;
    for (std::size_t up = _data.nodes[node].parent; up != NoParent; up = _data.nodes[up].parent)
        path = _data.nodes[up].name + "/" + path;
    return path;
}

void TemplateCompiler::CheckKeys(const Json& entry, std::initializer_list<std::string_view> allowed,
                                 std::size_t node) const {
    for (const auto& [key, value] : entry.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        std::string known;
        for (std::string_view name : allowed) known.append(known.empty() ? "" : ", ").append(name);
        Fail(PathOf(node), key, "unknown key (expected one of: " + known + ")");
    }
}

void TemplateCompiler::Fail(const std::string& objectPath, std::string_view field, const std::string& message) const {
    throw ContentError(_file, objectPath, field, message);
}

} // namespace hf
