/*
 * Turns a JSON document with a type name and an object of fields into a configuration asset, using
 * one table of registered types. Read does the parsing and binding and serves as the loader for
 * ConfigAsset itself. A loader for a concrete type loads the same path as a ConfigAsset, then
 * converts the pointer through the entry's asType. A type must be in the table before a document
 * naming it is read, and bad content leaves as ContentError.
 */
#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/assets/ContentErrorCollector.h"
#include "engine/assets/BindContext.h"
#include "engine/assets/JsonFile.h"

namespace hf {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& objectPath, const std::string& field,
                       const std::string& message) {
    throw ContentError(path, objectPath, field, message);
}

} // namespace

// Built on first use, so a registration during static initialization finds the map ready. Find
// returns pointers into it, which stay valid while other entries are inserted because std::map
// does not move its nodes.
std::map<std::string, ConfigAssetRegistry::Entry>& ConfigAssetRegistry::Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

const ConfigAssetRegistry::Entry* ConfigAssetRegistry::Find(const std::string& name) {
    auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : &it->second;
}

const ConfigAssetRegistry::Entry* ConfigAssetRegistry::Find(std::type_index type) {
    for (auto& [name, entry] : Entries())
        if (entry.type == type) return &entry;
    return nullptr;
}

void ConfigAssetRegistry::RegisterBaseLoader() { Assets::RegisterLoader<ConfigAsset>(&Read); }

// Every registered type loads through the ConfigAsset entry of the database, so one
// path is one object however it is asked for.
void ConfigAssetRegistry::RegisterLoader(std::type_index type) {
    Assets::RegisterLoader(type, [type](const std::filesystem::path&, const std::string& path,
                                        Assets& assets) -> std::shared_ptr<void> {
        // Looked up when a load runs, not when the loader is registered; the type must have an
        // entry by then, since the result is dereferenced directly.
        const Entry& wanted = *Find(type);
        const std::shared_ptr<ConfigAsset> asset = assets.Load<ConfigAsset>(path);
        if (!asset) return nullptr;
        if (std::shared_ptr<void> typed = wanted.asType(asset)) return typed;
        const ConfigAsset& loaded = *asset;
        const Entry* held = Find(std::type_index(typeid(loaded)));
        Fail(path, wanted.name, "type", "expected a " + wanted.name + ", the file holds a " + (held ? held->name : "?"));
    });
}

std::shared_ptr<ConfigAsset> ConfigAssetRegistry::Read(const std::filesystem::path& file, const std::string& path,
                                                       Assets& assets) {
    const nlohmann::json document = JsonFile::Read(file, path);
    if (!document.is_object()) Fail(path, "(asset)", "(file)", "expected {\"type\": ..., \"fields\": {...}}");
    // A misspelt key such as "field" is refused here; otherwise the asset would quietly keep its
    // defaults.
    for (const auto& [key, value] : document.items())
        if (key != "type" && key != "fields") Fail(path, "(asset)", key, "unknown key (expected one of: type, fields)");
    auto type = document.find("type");
    if (type == document.end() || !type->is_string()) Fail(path, "(asset)", "type", "a configuration asset needs a type");
    const Entry* entry = Find(type->get<std::string>());
    if (!entry) Fail(path, "(asset)", "type", "unknown configuration type '" + type->get<std::string>() + "'");

    std::shared_ptr<ConfigAsset> asset = entry->make();
    asset->_assetPath = path;
    auto fields = document.find("fields");
    // Without "fields" the asset stays as make built it, which is also how a field left out keeps
    // its default.
    if (fields == document.end()) return asset;
    if (!fields->is_object()) Fail(path, entry->name, "fields", "expected an object of fields");
    // Faults above end the read at once; from here on two bad fields give two lines in one error.
    ContentErrorCollector errors;
    for (const auto& item : fields->items()) errors.Try([&] {
        // Named, not bound: lambdas may capture only variables (clang refuses bindings).
        const std::string& name = item.key();
        const nlohmann::json& value = item.value();
        auto binding = std::find_if(entry->fields.begin(), entry->fields.end(),
                                    [&](const FieldBinding& b) { return b.name == name; });
        if (binding == entry->fields.end()) Fail(path, entry->name, name, "unknown field of " + entry->name);
        // The null ids and objects make AsObject refuse a reference in a configuration asset.
        const BindContext context{path, entry->name, name, nullptr, nullptr, &assets};
        binding->set(entry->target(*asset), MakeFieldValue(value, context));
    });
    errors.ThrowIfAny();
    return asset;
}

} // namespace hf
