#pragma once
// A row of spikes: a hero body part that begins touching them takes one point of damage
// (under the hero's own one-second gate). Nothing else is hurt.
#include "engine/core/Component.h"

namespace hf::game {

class Spikes : public Component {
public:
    void OnContactBegin(const Contact& contact) override;
};

} // namespace hf::game
