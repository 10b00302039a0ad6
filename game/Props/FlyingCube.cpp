/*
 * Once enabled, each frame moves the material's colour and a progress value by the same fraction
 * towards their goals; when progress passes the threshold, the next colour becomes the target.
 */
#include "game/Props/FlyingCube.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"

namespace hf::game {

void FlyingCube::DescribeFields(Binder<FlyingCube>& binder) {
    binder.Field("colors", &FlyingCube::colors)
        .Field("lerpTime", &FlyingCube::lerpTime)
        .Field("meshRenderer", &FlyingCube::meshRenderer)
        .Field("particleSystem", &FlyingCube::particleSystem);
}

void FlyingCube::Play() {
    if (!particleSystem) return;
    particleSystem->colorOverLifetime = true;
    particleSystem->startColor = Color{1, 1, 1, 1};
}

void FlyingCube::Pause() {
    if (particleSystem) particleSystem->colorOverLifetime = false;
}

void FlyingCube::Update() {
    if (!enable || colors.empty() || !meshRenderer) return;
    // Clamped to 1 so that a long frame lands on the target instead of overshooting it.
    const float k = std::clamp(lerpTime * GetTime().deltaTime, 0.0f, 1.0f);
    Color& color = meshRenderer->OwnMaterial().color;
    const Color& target = colors[static_cast<std::size_t>(colorIndex)];
    color = {color.r + (target.r - color.r) * k, color.g + (target.g - color.g) * k, color.b + (target.b - color.b) * k,
             color.a + (target.a - color.a) * k};
    // Progress nears 1 without a fixed step: at k = 0.02 it passes 0.9 after about 114 frames,
    // with the colour still a tenth of the way short.
    time += (1 - time) * k;
    if (time > NextColorAt) {
        colorIndex = (colorIndex + 1) % static_cast<int>(colors.size());
        time = 0;
    }
}

} // namespace hf::game
