#pragma once
// One entry of the screen list: the type the screen is known by and its template.
#include <memory>

#include "game/UI/ScreenType.h"
#include "engine/assets/ConfigAsset.h"

namespace hf {
class Template;
}

namespace hf::game {

class ScreenData : public ConfigAsset {
public:
    game::ScreenType ScreenType() const { return screenType; }
    const std::shared_ptr<Template>& Prefab() const { return prefab; }

    static void DescribeFields(Binder<ScreenData>& binder);

private:
    game::ScreenType screenType = game::ScreenType::Undefined;
    std::shared_ptr<Template> prefab;
};

} // namespace hf::game
