#pragma once
// A saw blade: a hero body part that begins touching it takes one point of damage
// (under the hero's own one-second gate). Nothing else is hurt.
#include "engine/core/Component.h"

namespace hf::game {

class Saw : public Component {
public:
    void OnContactBegin(const Contact& contact) override;
};

} // namespace hf::game
