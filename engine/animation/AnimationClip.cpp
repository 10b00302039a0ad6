/*
 * Loads animation clips from JSON content and evaluates their keyframes at a given time. Loading
 * turns both keyed "tracks" and single-valued "pose" entries into the same track form, so sampling
 * needs no special case for poses. Sampling finds keys by binary search and relies on the strictly
 * increasing key times that loading enforces. It holds the first and last keys outside their range
 * and does not loop by itself; WrapTime is the step that folds elapsed time into the clip. Bad
 * content is reported through ContentJson::Fail, and the code after such a check counts on that
 * call not returning.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/animation/internal/ContentJson.h"
#include "engine/assets/Assets.h"

namespace hf {
namespace {

template <class Key>
float LastTime(const std::vector<Key>& keys) {
    // Keys are in time order, so the last one is the latest. An empty channel gives 0 and so does
    // not lengthen the clip.
    return keys.empty() ? 0 : keys.back().time;
}

// Index of the key that starts the segment holding `time`, and the blend within it.
template <class Key>
std::pair<std::size_t, float> Segment(const std::vector<Key>& keys, float time) {
    // Finds the first key strictly later than the time, so a time exactly on a key starts that
    // key's segment with blend 0. With keys at 0, 1 and 3, time 1.5 finds index 2, so the segment
    // starts at 1, its span is 2 and the blend is 0.25.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    if (after == keys.begin()) return {0, 0};
    // At or past the last key there is no next key. Blend 0 tells the samplers to return this key
    // without reading index + 1.
    if (after == keys.end()) return {keys.size() - 1, 0};
    const std::size_t index = static_cast<std::size_t>(after - keys.begin()) - 1;
    const float span = keys[index + 1].time - keys[index].time;
    return {index, span > 0 ? (time - keys[index].time) / span : 1};
}

std::optional<Vec3> SampleVec3(const std::vector<Vec3Key>& keys, float time) {
    // No value, rather than a zero vector, lets the caller tell a channel that is not animated
    // from one that is animated to zero.
    if (keys.empty()) return std::nullopt;
    const auto [index, blend] = Segment(keys, time);
    if (blend == 0) return keys[index].value;
    return glm::mix(keys[index].value, keys[index + 1].value, blend);
}

std::optional<Quat> SampleQuat(const std::vector<QuatKey>& keys, float time) {
    if (keys.empty()) return std::nullopt;
    const auto [index, blend] = Segment(keys, time);
    if (blend == 0) return keys[index].value;
    // Slerp turns at an even rate and takes the shorter way round, so two neighbouring keys cannot
    // describe a turn of more than 180 degrees.
    return glm::slerp(keys[index].value, keys[index + 1].value, blend);
}

class ClipReader {
public:
    ClipReader(const std::string& assetPath) : _assetPath(assetPath) {}

    std::shared_ptr<AnimationClip> Read(const nlohmann::json& root) const {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = _assetPath;
        const ContentJson top(_assetPath, "clip");
        if (root.contains("loop")) clip->loop = top.Field(root, "loop", [](const FieldValue& v) { return v.AsBool(); });
        if (root.contains("tracks")) ReadList(root, "tracks", clip->tracks, &ClipReader::ReadTrack);
        // Both lists may be present. Pose entries are added after the tracks, and entries with the
        // same path are kept as separate tracks, not merged.
        if (root.contains("pose")) ReadList(root, "pose", clip->tracks, &ClipReader::ReadPoseEntry);
        if (!root.contains("tracks") && !root.contains("pose")) top.Fail("tracks", "a clip needs \"tracks\" or \"pose\"");
        float last = 0;
        for (const TransformTrack& track : clip->tracks) last = std::max(last, track.LastKeyTime());
        // Without an explicit length the clip ends at its latest key. A clip with only poses has
        // all its keys at 0 and so gets length 0, which means it must state a length if it loops.
        clip->length = root.contains("length") ? top.Field(root, "length", [](const FieldValue& v) { return v.AsFloat(); }) : last;
        if (clip->length < 0) top.Fail("length", "must not be negative");
        // WrapTime divides by the length when looping, and fmod by 0 gives NaN.
        if (clip->loop && clip->length <= 0) top.Fail("length", "a looping clip needs a length above 0");
        return clip;
    }

private:
    using EntryReader = TransformTrack (ClipReader::*)(const nlohmann::json&, const ContentJson&) const;

    // Takes the entry reader as a member pointer, so tracks and poses share the list checks and
    // the "name[i]" label that places an error.
    void ReadList(const nlohmann::json& root, const std::string& name, std::vector<TransformTrack>& out, EntryReader read) const {
        const auto& list = root.at(name);
        if (!list.is_array()) ContentJson(_assetPath, "clip").Fail(name, "expected a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const ContentJson where(_assetPath, name + "[" + std::to_string(i) + "]");
            if (!list[i].is_object()) where.Fail("", "expected an object");
            out.push_back((this->*read)(list[i], where));
        }
    }

    static std::string ReadPath(const nlohmann::json& entry, const ContentJson& where) {
        if (!entry.contains("path")) return "";
        return where.Field(entry, "path", [](const FieldValue& v) { return v.AsString(); });
    }

    // Each value becomes a single key at time 0, which Segment returns for whatever time is asked.
    TransformTrack ReadPoseEntry(const nlohmann::json& entry, const ContentJson& where) const {
        TransformTrack track;
        track.path = ReadPath(entry, where);
        auto vec3 = [](const FieldValue& v) { return v.AsVec3(); };
        if (entry.contains("position")) track.position.push_back({0, where.Field(entry, "position", vec3)});
        if (entry.contains("rotation"))
            track.rotation.push_back({0, where.Field(entry, "rotation", [](const FieldValue& v) { return v.AsEulerRotation(); })});
        if (entry.contains("scale")) track.scale.push_back({0, where.Field(entry, "scale", vec3)});
        return track;
    }

    // A channel left out stays empty and samples to no value; one that is present must hold at
    // least one key, which ReadKeys checks.
    TransformTrack ReadTrack(const nlohmann::json& entry, const ContentJson& where) const {
        TransformTrack track;
        track.path = ReadPath(entry, where);
        auto vec3 = [](const FieldValue& v) { return v.AsVec3(); };
        auto euler = [](const FieldValue& v) { return v.AsEulerRotation(); };
        if (entry.contains("position")) track.position = ReadKeys<Vec3Key>(entry, "position", where, vec3);
        if (entry.contains("rotation")) track.rotation = ReadKeys<QuatKey>(entry, "rotation", where, euler);
        if (entry.contains("scale")) track.scale = ReadKeys<Vec3Key>(entry, "scale", where, vec3);
        return track;
    }

    // [{"time": seconds, "value": ...}, ...] in increasing time.
    template <class Key, class F>
    static std::vector<Key> ReadKeys(const nlohmann::json& entry, const std::string& channel, const ContentJson& where, F read) {
        const auto& list = entry.at(channel);
        if (!list.is_array() || list.empty()) where.Fail(channel, "expected a list of keys");
        std::vector<Key> keys;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string field = channel + "[" + std::to_string(i) + "]";
            Key key;
            // A missing time, or an entry that is not an object, is passed on as a null value, so
            // it goes through the same conversion as a real one, under the field's full name.
            key.time = where.WithValue(list[i].is_object() && list[i].contains("time") ? list[i]["time"] : nlohmann::json(),
                                       field + ".time", [](const FieldValue& v) { return v.AsFloat(); });
            if (!list[i].contains("value")) where.Fail(field, "a key needs a \"value\"");
            key.value = where.WithValue(list[i]["value"], field + ".value", read);
            // Equal times are refused too, so every segment has a span above 0 and the search in
            // Segment is valid. The first key may start at any time.
            if (!keys.empty() && key.time <= keys.back().time) where.Fail(field + ".time", "key times must increase");
            keys.push_back(key);
        }
        return keys;
    }

    std::string _assetPath;
};

} // namespace

std::shared_ptr<AnimationClip> AnimationClip::LoadAsset(const std::filesystem::path& file, const std::string&, Assets& assets) {
    const std::string path = ContentJson::AssetPathOf(file, assets);
    return ClipReader(path).Read(ContentJson::ReadObject(file, path));
}

TrackSample TransformTrack::Sample(float time) const {
    // The channels are sampled independently, so their keys need not match in number or time.
    return {SampleVec3(position, time), SampleQuat(rotation, time), SampleVec3(scale, time)};
}

float TransformTrack::LastKeyTime() const {
    return std::max({LastTime(position), LastTime(rotation), LastTime(scale)});
}

float AnimationClip::WrapTime(float elapsed) const {
    if (!loop) return std::clamp(elapsed, 0.0f, length);
    // fmod keeps the sign of the elapsed time, so negative results are shifted up by one length.
    // With length 2, 5 becomes 1 and -0.5 becomes 1.5, while 4 becomes 0: a looping clip restarts
    // exactly at its length.
    const float wrapped = std::fmod(elapsed, length);
    return wrapped < 0 ? wrapped + length : wrapped;
}

} // namespace hf
