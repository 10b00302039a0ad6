#pragma once
// The key's arrow: placed like any arrow, but seen from the camera itself and with its
// lower off-screen edge at 0.02 of the screen's height.
#include "game/UI/DirectionalArrows.h"

namespace hf::game {

class DirectionalArrowsKey : public DirectionalArrows {
protected:
    void Place() override;
};

} // namespace hf::game
