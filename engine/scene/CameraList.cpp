/*
 * Adds a camera at most once and erases it by address, leaving the others' order alone.
 */
#include "engine/scene/CameraList.h"

#include <algorithm>

namespace hf {

void CameraList::Add(Camera& camera) {
    if (std::find(_enabled.begin(), _enabled.end(), &camera) == _enabled.end()) _enabled.push_back(&camera);
}

void CameraList::Remove(Camera& camera) { std::erase(_enabled, &camera); }

} // namespace hf
