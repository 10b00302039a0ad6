#pragma once
// The hit sounds of one weapon model, played on the sword's weapon audio source.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {
class AudioClip;
}

namespace hf::game {

class SwordController;

class WeaponSound : public Component {
public:
    static void DescribeFields(Binder<WeaponSound>& binder);
    std::vector<std::shared_ptr<AudioClip>> sounds;
    Ref<SwordController> swordController;

    // One random clip while sound is on; the clip is drawn either way.
    void GetWeaponSound();
};

} // namespace hf::game
