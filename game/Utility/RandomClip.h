#pragma once
// Draws one clip of a list uniformly; null for an empty list, so nothing plays.
#include <memory>
#include <vector>

namespace hf {
class AudioClip;
class Random;
}

namespace hf::game {

class RandomClip {
public:
    RandomClip() = delete;
    static std::shared_ptr<AudioClip> Draw(Random& random, const std::vector<std::shared_ptr<AudioClip>>& clips);
};

} // namespace hf::game
