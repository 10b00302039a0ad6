#pragma once
// A boss's weapon: while its boss lives, a hero body part touching it takes one point
// of damage (under the hero's own one-second gate).
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace hf::game {

class Boss;

class BossSword : public Component {
public:
    void OnContactBegin(const Contact& contact) override;

    static void DescribeFields(Binder<BossSword>& binder);

private:
    Ref<Boss> bossScript;
};

} // namespace hf::game
