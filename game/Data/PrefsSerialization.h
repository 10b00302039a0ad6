#pragma once
// The saved record as one text value of the preferences store, under KeyToData.
// A text kept aside goes outside the store (Preferences::KeepAside), so the store, which
// must still hold the repaired record, never grows past its size by it.
#include <string>

#include "game/Data/DataSerialization.h"

namespace hf {
class Platform;
}

namespace hf::game {

class PrefsSerialization : public DataSerialization {
public:
    // The store is looked up at every call, so a replaced store is used at once.
    explicit PrefsSerialization(Platform& platform) : _platform(platform) {}

    // Leaves flushing to the store's own persistence.
    void Save(const std::string& json) override;
    // Logs a warning naming the key when the store holds nothing under it.
    std::string Load() override;
    void Clear() override;
    void KeepAside(const std::string& text) override;

    static constexpr const char* KeyToData = "7777362221";

private:
    Platform& _platform;
};

} // namespace hf::game
