#pragma once
// Keyed transform tracks, an asset loaded from JSON (docs/content-format-animation.md).
// A pose is a clip whose tracks hold a single key each.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"

namespace hf {

class Assets;

struct Vec3Key {
    float time = 0;
    Vec3 value{0};
};

struct QuatKey {
    float time = 0;
    Quat value{1, 0, 0, 0};
};

// Local values of one transform at one moment; a channel without keys stays empty.
struct TrackSample {
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;
};

struct TransformTrack {
    std::string path;  // descendant of the animator's object by '/' names; empty: the object itself
    std::vector<Vec3Key> position;
    std::vector<QuatKey> rotation;
    std::vector<Vec3Key> scale;

    // Keys are sorted by time; before the first key the first value holds, after the last the last.
    TrackSample Sample(float time) const;
    float LastKeyTime() const;
};

class AnimationClip {
public:
    std::string name;  // path under content/ it was loaded from
    float length = 0;  // seconds; a looping clip wraps at it
    bool loop = false;
    std::vector<TransformTrack> tracks;

    // The clip time for a state that has played `elapsed` seconds.
    float WrapTime(float elapsed) const;
    bool Finished(float elapsed) const { return !loop && elapsed >= length; }

    // The asset database's loader (registered by the module's RegisterTypes).
    static std::shared_ptr<AnimationClip> LoadAsset(const std::filesystem::path& file, const std::string& path, Assets& assets);
};

} // namespace hf
