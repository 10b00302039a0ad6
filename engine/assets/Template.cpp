/*
 * Loads a template file into compiled data and builds object trees from it. Load reads the JSON,
 * compiles it and makes a trial build through Check before handing the template out. Build first
 * creates the objects and components in node order, then Bind sets their fields, looking up
 * references by index in the list of new objects. If binding fails, the new tree is destroyed and
 * the error passes on to the caller.
 */
#include "engine/assets/Template.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentErrorCollector.h"
#include "engine/assets/BindContext.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/internal/TemplateCompiler.h"
#include "engine/assets/internal/TemplateData.h"
#include "engine/core/World.h"

namespace hf {
Template::Template(TemplateData data) : _data(std::make_unique<TemplateData>(std::move(data))) {}

// Defined here because unique_ptr needs the complete TemplateData type to delete it.
Template::~Template() = default;

std::shared_ptr<Template> Template::Load(const std::filesystem::path& file, const std::string& path, Assets& assets) {
    auto document = std::make_shared<const nlohmann::json>(JsonFile::Read(file, path));
    auto loaded = std::make_shared<Template>(TemplateCompiler(assets, path, std::move(document)).Compile());
    loaded->Check(assets);
    return loaded;
}

// Binds every value once into a tree under an inactive holder in a private world:
// no hook runs, and wrong kinds, bad refs and missing components surface at load.
void Template::Check(Assets& assets) const {
    World scratch;
    Object& holder = scratch.CreateObject("check");
    // Must come before Build, so that the tree is created under a holder that is already inactive.
    holder.SetActive(false);
    // The database is passed in because the scratch world is not given an Assets system here.
    Build(scratch, &holder, assets);
}

const std::string& Template::AssetPath() const { return _data->file; }
std::size_t Template::ObjectCount() const { return _data->nodes.size(); }

Object& Template::Build(World& world, Object* parent) const { return Build(world, parent, world.GetSystem<Assets>()); }

Object& Template::Build(World& world, Object* parent, Assets& assets) const {
    std::vector<Object*> objects;
    objects.reserve(_data->nodes.size());
    std::vector<Component*> components;
    components.reserve(_data->componentCount);
    for (const TemplateNode& node : _data->nodes) {
        // A parent must come before its children in the node list: a node with parent 2 can sit at
        // index 3 or later, once objects[2] exists. The list must not be empty, as its first
        // object is the root returned below.
        Object& object = world.CreateObject(node.name, node.parent == TemplateNode::NoParent ? parent : objects[node.parent]);
        object.Reserve(node.childCount, node.components.size());
        object.SetLayer(node.layer);
        Transform& transform = object.GetTransform();
        transform.SetLocalPosition(node.position);
        transform.SetLocalRotation(node.rotation);
        transform.SetLocalScale(node.scale);
        if (!node.active) object.SetActive(false);
        objects.push_back(&object);
        for (const TemplateComponent& spec : node.components) {
            Component& component = spec.entry->add(object);
            if (!spec.enabled) component.SetEnabled(false);
            components.push_back(&component);
        }
    }
    try {
        Bind(objects, components, assets);
    } catch (...) {
        // Catches any exception, not just ContentError, so a failed bind does not leave a half-set
        // tree in the caller's world.
        world.Destroy(*objects.front());
        throw;
    }
    return *objects.front();
}

// Second pass: every object exists, so a ref may name any of them, before or after its user.
void Template::Bind(const std::vector<Object*>& objects, const std::vector<Component*>& components,
                    Assets& assets) const {
    ContentErrorCollector errors;
    std::size_t next = 0;
    for (const TemplateNode& node : _data->nodes)
        for (const TemplateComponent& spec : node.components) {
            // Build filled the flat list in this same nested order. With two components on the
            // first node and one on the second, they take indices 0, 1 and 2; the index advances
            // even for a component without fields.
            Component* component = components[next++];
            for (const TemplateField& field : spec.fields)
                errors.Try([&] {
                    // Ids are looked up in the field's own scope, and errors name that scope's
                    // file.
                    const TemplateScope& scope = _data->scopes[field.scope];
                    const BindContext context{scope.file, node.path, field.label, &scope.ids, &objects, &assets};
                    field.set(spec.entry->target(*component), MakeFieldValue(*field.value, context));
                });
        }
    // Thrown after all fields were tried, so one failed build reports the bad fields of the whole
    // tree.
    errors.ThrowIfAny();
}

} // namespace hf
