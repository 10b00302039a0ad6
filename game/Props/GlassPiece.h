#pragma once
// One shard of a glass wall: the hero's body or the sword touching it clinks (one of
// the wall's shard sounds, under the wall's gate). Shards stay under their wall.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace hf::game {

class GlassWall;

class GlassPiece : public Component {
public:
    static void DescribeFields(Binder<GlassPiece>& binder);

    Ref<GlassWall> glassWall;  // the wall on this object or its nearest ancestor, found at creation

    void Awake() override;
    void OnContactBegin(const Contact& contact) override;
};

} // namespace hf::game
