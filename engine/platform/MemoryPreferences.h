#pragma once
// Preferences kept in memory: the store of a world given no data folder, and of tests.
// Nothing reaches the disk; flushes are counted so tests can tell one was asked for.
#include <map>
#include <string>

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

    int FlushCount() const { return _flushCount; }
    const std::map<std::string, std::string>& Values() const { return _values; }

private:
    std::map<std::string, std::string> _values;
    int _flushCount = 0;
};

} // namespace hf
