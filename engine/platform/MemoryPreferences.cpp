/*
 * Lookups and changes work directly on one in-memory map, while values kept aside go to a separate
 * list that DeleteKey and DeleteAll leave alone.
 */
#include "engine/platform/MemoryPreferences.h"

namespace hf {

bool MemoryPreferences::HasKey(const std::string& key) const { return _values.contains(key); }

std::string MemoryPreferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second;
}

void MemoryPreferences::SetString(const std::string& key, const std::string& value) { _values[key] = value; }

void MemoryPreferences::DeleteKey(const std::string& key) { _values.erase(key); }

void MemoryPreferences::DeleteAll() { _values.clear(); }

std::string MemoryPreferences::KeepAside(const std::string& key, const std::string& value) {
    // Appended even when the key repeats, so earlier copies stay; the first copy is numbered 1.
    _keptAside.emplace_back(key, value);
    return "copy " + std::to_string(_keptAside.size()) + " kept aside in memory";
}

} // namespace hf
