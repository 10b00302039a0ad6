/*
 * Holds component entries by name in a function-local static map, built on first use, so
 * registration can start at any time.
 */
#include "engine/assets/ComponentRegistry.h"

namespace hf {

std::map<std::string, ComponentRegistry::Entry>& ComponentRegistry::Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) {
    auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : &it->second;
}

} // namespace hf
