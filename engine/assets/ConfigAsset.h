#pragma once
// Configuration asset: shared, read-only data authored as JSON under content/
// ({"type": "LevelConfig", "fields": {...}}). Loading the same path twice gives the
// very same object, so assets can be compared by identity.
//
//   HF_CONFIG_ASSET(LevelConfig) { binder.Field("LevelName", &LevelConfig::LevelName); }
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/ComponentRegistry.h"

namespace hf {

class ConfigAsset {
public:
    virtual ~ConfigAsset() = default;
    // Path under content/ it was loaded from.
    const std::string& AssetPath() const { return _assetPath; }

private:
    friend class Assets;
    std::string _assetPath;
};

class ConfigAssetRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::shared_ptr<ConfigAsset>()> make;
        std::vector<FieldBinding> fields;
    };

    template <class T>
    static bool Register(const std::string& name, void (*describe)(Binder<T>&)) {
        Entry entry{name, typeid(T), [] { return std::make_shared<T>(); }, {}};
        Binder<T> binder(entry.fields);
        describe(binder);
        Entries().insert_or_assign(name, std::move(entry));
        return true;
    }

    static const Entry* Find(const std::string& name);
    static const Entry* Find(std::type_index type);

private:
    static std::map<std::string, Entry>& Entries();
};

} // namespace hf

#define HF_CONFIG_ASSET(Type)                                                                       \
    static void HfDescribe##Type(::hf::Binder<Type>& binder);                                       \
    [[maybe_unused]] static const bool hfRegistered##Type =                                         \
        ::hf::ConfigAssetRegistry::Register<Type>(#Type, &HfDescribe##Type);                        \
    static void HfDescribe##Type([[maybe_unused]] ::hf::Binder<Type>& binder)
