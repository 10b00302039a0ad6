/*
 * Keeps preferences in memory and touches no disk; values handed to KeepAside go to a separate
 * list that DeleteKey and DeleteAll leave alone.
 */
#include "engine/platform/FakePreferences.h"

namespace hf {

bool FakePreferences::HasKey(const std::string& key) const { return _values.contains(key); }

std::string FakePreferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second;
}

void FakePreferences::SetString(const std::string& key, const std::string& value) { _values[key] = value; }

void FakePreferences::DeleteKey(const std::string& key) { _values.erase(key); }

void FakePreferences::DeleteAll() { _values.clear(); }

std::string FakePreferences::KeepAside(const std::string& key, const std::string& value) {
    // Appended before counting, so the first copy is reported as copy 1.
    _keptAside.emplace_back(key, value);
    return "copy " + std::to_string(_keptAside.size()) + " kept aside in memory";
}

} // namespace hf
