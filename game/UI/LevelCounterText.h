#pragma once
// The level label: the authored prefix followed at once by the stored level plus 1,
// written at every level creation.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/core/Subscriptions.h"

namespace hf::game {

class LevelConfig;

class LevelCounterText : public Component {
public:
    static void DescribeFields(Binder<LevelCounterText>& binder);
    std::string preText;  // any space before the number belongs here
    Ref<Label> levelText;

    void OnEnable() override;
    void OnDisable() override;

private:
    void LevelChanged(const LevelConfig& level);
    Subscriptions _subscriptions;
};

} // namespace hf::game
