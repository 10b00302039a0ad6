#include "game/Utility/RandomClip.h"

#include "engine/core/Random.h"

namespace hf::game {

std::shared_ptr<AudioClip> RandomClip::Draw(Random& random, const std::vector<std::shared_ptr<AudioClip>>& clips) {
    // The draw happens even for an empty list, so the random sequence does not depend on content.
    const int index = random.Range(0, static_cast<int>(clips.size()));
    if (index >= static_cast<int>(clips.size())) return nullptr;
    return clips[static_cast<std::size_t>(index)];
}

} // namespace hf::game
