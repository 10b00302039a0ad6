#pragma once
// Configuration asset: shared, read-only data authored as JSON under content/
// ({"type": "LevelConfig", "fields": {...}}). Loading the same path gives the very
// same object, whichever registered type (or ConfigAsset itself) asks for it, so
// assets can be compared by identity. Registering a type teaches the asset database
// to load it: assets.Load<LevelConfig>("configs/Level01.json"). A type lists its fields
// in a static DescribeFields, as components do, and its module's RegisterTypes names it:
//
//   ConfigAssetRegistry::Register<LevelConfig>("LevelConfig");
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/ComponentRegistry.h"

namespace hf {

class Assets;

class ConfigAsset {
public:
    virtual ~ConfigAsset() = default;
    // Path under content/ it was loaded from.
    const std::string& AssetPath() const { return _assetPath; }

private:
    friend class ConfigAssetRegistry;
    std::string _assetPath;
};

class ConfigAssetRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::shared_ptr<ConfigAsset>()> make;
        void* (*target)(ConfigAsset&);  // the asset as the T its field setters expect
        // The asset as a T, for the asset database; null when it is not one.
        std::shared_ptr<void> (*asType)(const std::shared_ptr<ConfigAsset>&);
        std::vector<FieldBinding> fields;
        // A T as constructed, before content binds it: what its fields default to.
        std::shared_ptr<const void> (*probe)() = nullptr;
    };

    // Registering a name again replaces its entry.
    template <class T>
    static void Register(const std::string& name) {
        Entry entry{name,
                    typeid(T),
                    [] { return std::make_shared<T>(); },
                    [](ConfigAsset& asset) -> void* { return static_cast<T*>(&asset); },
                    [](const std::shared_ptr<ConfigAsset>& asset) -> std::shared_ptr<void> {
                        return std::dynamic_pointer_cast<T>(asset);
                    },
                    {}};
        entry.probe = []() -> std::shared_ptr<const void> { return std::make_shared<const T>(); };
        DescribeInto<T>(entry.fields);
        Entries().insert_or_assign(name, std::move(entry));
        RegisterLoader(typeid(T));
    }
    // The loader of ConfigAsset itself, which every registered type loads through.
    static void RegisterBaseLoader();

    static const Entry* Find(const std::string& name);
    static const Entry* Find(std::type_index type);
    static const std::map<std::string, Entry>& All() { return Entries(); }

private:
    static std::map<std::string, Entry>& Entries();
    static void RegisterLoader(std::type_index type);
    // Reads any configuration file; the loader of ConfigAsset itself.
    static std::shared_ptr<ConfigAsset> Read(const std::filesystem::path& file, const std::string& path, Assets& assets);
};

} // namespace hf
