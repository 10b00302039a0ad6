#pragma once
// The cameras enabled in a world, in the order they were enabled, so that finding the main
// camera (every health bar and every drawn frame asks) does not walk the whole scene.
#include <vector>

#include "engine/core/WorldSystem.h"

namespace hf {

class Camera;
class World;

class CameraList : public WorldSystem {
public:
    explicit CameraList(World&) {}
    void Add(Camera& camera);
    void Remove(Camera& camera);
    const std::vector<Camera*>& Enabled() const { return _enabled; }

private:
    std::vector<Camera*> _enabled;
};

} // namespace hf
