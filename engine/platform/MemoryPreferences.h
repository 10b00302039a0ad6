#pragma once
// Preferences kept in memory: the store of a world given no data folder, and of tests.
// Nothing reaches the disk; flushes are counted so tests can tell one was asked for.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Preferences.h"

namespace hf {

class MemoryPreferences : public Preferences {
public:
    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Flush() override { ++_flushCount; }
    std::string KeepAside(const std::string& key, const std::string& value) override;

    int FlushCount() const { return _flushCount; }
    const std::map<std::string, std::string>& Values() const { return _values; }
    // What was kept aside, by key, in order.
    const std::vector<std::pair<std::string, std::string>>& KeptAside() const { return _keptAside; }

private:
    std::map<std::string, std::string> _values;
    std::vector<std::pair<std::string, std::string>> _keptAside;
    int _flushCount = 0;
};

} // namespace hf
