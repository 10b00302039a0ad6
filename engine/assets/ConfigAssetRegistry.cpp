#include "engine/assets/ConfigAsset.h"

namespace hf {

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

} // namespace hf
