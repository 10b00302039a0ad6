#pragma once
// One brick of a brick wall: the sword, the hero's body or an enemy limb hitting it asks
// the wall for a knock.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace hf::game {

class BrickWall;

class Brick : public Component {
public:
    void Awake() override;
    void OnContactBegin(const Contact& contact) override;

    static void DescribeFields(Binder<Brick>& binder);

private:
    Ref<BrickWall> brickWall;  // the wall on this object or its nearest ancestor, found at creation
};

} // namespace hf::game
