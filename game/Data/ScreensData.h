#pragma once
// The screen list. Its order is the creation order; the first entry is shown at
// start and is expected to be the lobby.
#include <memory>
#include <vector>

#include "engine/assets/ConfigAsset.h"

namespace hf::game {

class ScreenData;

class ScreensData : public ConfigAsset {
public:
    const std::vector<std::shared_ptr<ScreenData>>& List() const { return list; }

    static void DescribeFields(Binder<ScreensData>& binder);

private:
    std::vector<std::shared_ptr<ScreenData>> list;
};

} // namespace hf::game
