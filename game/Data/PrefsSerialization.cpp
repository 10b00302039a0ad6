/*
 * Stores the record's text under one key of the platform's preferences, fetching the store anew in
 * each method. A missing key and an empty stored text both reach the caller as an empty string.
 */
#include "game/Data/PrefsSerialization.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace hf::game {

void PrefsSerialization::Save(const std::string& json) { _platform.GetPreferences().SetString(KeyToData, json); }

std::string PrefsSerialization::Load() {
    Preferences& preferences = _platform.GetPreferences();
    if (!preferences.HasKey(KeyToData)) {
        Log::Warning(std::string("the preferences store holds no data under the key ") + KeyToData);
        return {};
    }
    return preferences.GetString(KeyToData);
}

void PrefsSerialization::Clear() {
    Preferences& preferences = _platform.GetPreferences();
    preferences.DeleteAll();
    // Unlike Save, this flushes at once, so the erasure does not wait for a later write.
    preferences.Flush();
}

void PrefsSerialization::KeepAside(const std::string& text) {
    // The returned location is used only to tell in the log where the text went.
    const std::string where = _platform.GetPreferences().KeepAside(KeyToData, text);
    Log::Warning("the saved data under the key " + std::string(KeyToData) + " was not read as it was; kept as " + where);
}

} // namespace hf::game
