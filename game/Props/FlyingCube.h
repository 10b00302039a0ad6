#pragma once
// A cube the sword sticks into at any angle and rides with. From the first sticking
// on, its own material blends through `colors` in turn for as long as it exists
// (lerpTime: blend rate per game second). Its movement is the level's content.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace hf {
class MeshRenderer;
class ParticleSystem;
}

namespace hf::game {

class FlyingCube : public Component {
public:
    static constexpr float NextColorAt = 0.9f;  // blend progress that moves on to the next colour

    std::vector<Color> colors;
    float lerpTime = 1;
    Ref<MeshRenderer> meshRenderer;
    Ref<ParticleSystem> particleSystem;

    bool Cycling() const { return enable; }
    int ColorIndex() const { return colorIndex; }

    void Enable() { enable = true; }
    // Switches the effect's colour over lifetime on with an opaque white start colour.
    void Play();
    void Pause();

    void Update() override;

    static void DescribeFields(Binder<FlyingCube>& binder);

private:
    int colorIndex = 0;
    float time = 0;
    bool enable = false;
};

} // namespace hf::game
