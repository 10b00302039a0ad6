#pragma once
// Holder of the two settings assets; the latest created one is the Instance.
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace hf::game {

class GameSettingsData;
class UiSettingsData;

class GlobalSettings : public Component {
public:
    static Ref<GlobalSettings> Instance() { return _instance; }

    const std::shared_ptr<game::GameSettingsData>& GameSettingsData() const { return gameSettingsData; }
    const std::shared_ptr<game::UiSettingsData>& UiSettingsData() const { return uiSettingsData; }

    void Awake() override;

    static void DescribeFields(Binder<GlobalSettings>& binder);

private:
    static inline Ref<GlobalSettings> _instance;

    // Set by content only.
    std::shared_ptr<game::GameSettingsData> gameSettingsData;
    std::shared_ptr<game::UiSettingsData> uiSettingsData;
};

} // namespace hf::game
