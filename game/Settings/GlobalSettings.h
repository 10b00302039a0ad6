#pragma once
// Holder of the two settings assets; the latest created one is the Instance.
#include <memory>

#include "engine/core/Component.h"

namespace hf::game {

class GameSettingsData;
class UiSettingsData;

class GlobalSettings : public Component {
public:
    // Set by content; read through the accessors below.
    std::shared_ptr<game::GameSettingsData> gameSettingsData;
    std::shared_ptr<game::UiSettingsData> uiSettingsData;

    static Ref<GlobalSettings> Instance() { return _instance; }

    const std::shared_ptr<game::GameSettingsData>& GameSettingsData() const { return gameSettingsData; }
    const std::shared_ptr<game::UiSettingsData>& UiSettingsData() const { return uiSettingsData; }

    void Awake() override;

private:
    static inline Ref<GlobalSettings> _instance;
};

} // namespace hf::game
