#pragma once
// States and trigger transitions of an Animator, an asset loaded from JSON
// (docs/content-format-animation.md). States name their clips by path.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace hf {

class Assets;
class AnimationClip;

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // null: the state holds whatever pose it finds
    float blendSeconds = 0;               // the clip's values are blended in over this long
    float speed = 1;
    int next = -1;                        // state entered when a clip that does not loop ends
};

struct AnimatorTransition {
    std::string trigger;
    int from = -1;  // -1: from any state
    int to = 0;
};

class AnimatorController {
public:
    std::string name;  // path under content/
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int entry = 0;

    int FindState(const std::string& stateName) const;
    bool HasTrigger(const std::string& trigger) const;

    // The asset database's loader (registered by the module's RegisterTypes).
    static std::shared_ptr<AnimatorController> LoadAsset(const std::filesystem::path& file, const std::string& path, Assets& assets);
};

} // namespace hf
