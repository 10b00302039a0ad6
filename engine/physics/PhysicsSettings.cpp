/*
 * Keeps which physics layers collide, as one 32-bit mask per layer, along with layer names and
 * gravity, and reads them from JSON. Load fetches the text and Parse starts from default settings,
 * overriding only the keys present. Layer names are registered before the ignored pairs, because a
 * pair may refer to a layer by name. Content of the wrong form ends in a ContentError naming the
 * file and field, so no partly read settings are returned.
 */
#include "engine/physics/PhysicsSettings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/AssetFile.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/JsonFile.h"

namespace hf {

std::array<std::uint32_t, PhysicsSettings::LayerCount> PhysicsSettings::DefaultMasks() {
    std::array<std::uint32_t, LayerCount> masks{};
    // Every bit set: each layer collides with all 32, itself included, until a pair is switched
    // off.
    masks.fill(AllLayers);
    return masks;
}

void PhysicsSettings::CheckLayer(int layer) {
    // Guards both the array index and the shift, since shifting a 32-bit value by 32 or more is
    // undefined.
    if (layer < 0 || layer >= LayerCount) throw std::out_of_range("physics layer " + std::to_string(layer) + " is not in 0-31");
}

bool PhysicsSettings::Collides(int layerA, int layerB) const {
    CheckLayer(layerA);
    CheckLayer(layerB);
    // Bit layerB of layerA's mask holds the answer: for layers 3 and 5, mask 3 is shifted right by
    // 5 and its lowest bit kept.
    return (_masks[layerA] >> layerB) & 1u;
}

void PhysicsSettings::SetCollides(int layerA, int layerB, bool collides) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    // The matrix is symmetric: a pair collides or it does not.
    if (collides) {
        _masks[layerA] |= 1u << layerB;
        _masks[layerB] |= 1u << layerA;
    } else {
        // Ignoring layers 3 and 5 clears bit 5 of mask 3 and bit 3 of mask 5. With the same layer
        // given twice, both lines clear the same bit, and objects of that layer pass through each
        // other.
        _masks[layerA] &= ~(1u << layerB);
        _masks[layerB] &= ~(1u << layerA);
    }
}

std::uint32_t PhysicsSettings::CollisionMask(int layer) const {
    CheckLayer(layer);
    return _masks[layer];
}

const std::string& PhysicsSettings::LayerName(int layer) const {
    CheckLayer(layer);
    return _names[layer];
}

// Returns the lowest layer with this name, or -1. An empty name matches nothing, otherwise it
// would find the first unnamed layer.
int PhysicsSettings::LayerByName(const std::string& name) const {
    for (int layer = 0; layer < LayerCount; ++layer)
        if (!name.empty() && _names[layer] == name) return layer;
    return -1;
}

void PhysicsSettings::SetLayerName(int layer, std::string name) {
    CheckLayer(layer);
    _names[layer] = std::move(name);
}

PhysicsSettings PhysicsSettings::Load(const std::string& path) {
    // The path is passed again as the file name that error messages show.
    return Parse(AssetFile::ReadContent(path, path, AssetFile::SettingsBytes), path);
}

namespace {

[[noreturn]] void Fail(const std::string& fileName, const std::string& field, const std::string& message) {
    throw ContentError(fileName, "settings", field, message);
}

// A layer number, or -1 for any integer outside the layers (never narrowed into one).
int LayerNumber(const nlohmann::json& value) {
    // Compared at 64 bits before narrowing: 4294967296 cut down to an int would typically become 0
    // and pass as a valid layer.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() < PhysicsSettings::LayerCount ? value.get<int>() : -1;
    return -1;  // negative
}

int ReadLayer(const PhysicsSettings& settings, const nlohmann::json& value, const std::string& fileName, const std::string& field) {
    int layer = -1;
    // A fractional number such as 2.5 is neither an integer nor a string, so it is refused rather
    // than rounded.
    if (value.is_number_integer()) layer = LayerNumber(value);
    else if (value.is_string()) layer = settings.LayerByName(value.get<std::string>());
    else Fail(fileName, field, "expected a layer name or number");
    // Catches both an unknown name and a number out of range, as each arrives here as -1.
    if (layer < 0 || layer >= PhysicsSettings::LayerCount) Fail(fileName, field, "unknown layer " + value.dump());
    return layer;
}

} // namespace

PhysicsSettings PhysicsSettings::Parse(const std::string& text, const std::string& fileName) {
    const nlohmann::json root = JsonFile::Parse(text, fileName);
    if (!root.is_object()) Fail(fileName, "(root)", "expected an object");
    PhysicsSettings settings;
    if (root.contains("gravity")) {
        const auto& g = root["gravity"];
        if (!g.is_array() || g.size() != 3 || !g[0].is_number() || !g[1].is_number() || !g[2].is_number())
            Fail(fileName, "gravity", "expected [x, y, z]");
        settings.gravity = Vec3(g[0].get<float>(), g[1].get<float>(), g[2].get<float>());
    }
    if (root.contains("layers")) {
        const auto& layers = root["layers"];
        if (!layers.is_object()) Fail(fileName, "layers", "expected an object of name: number");
        for (const auto& [name, number] : layers.items()) {
            const std::string field = "layers." + name;
            if (!number.is_number_integer()) Fail(fileName, field, "expected a layer number");
            const int layer = LayerNumber(number);
            if (layer < 0) Fail(fileName, field, "layer " + number.dump() + " is not in 0-31");
            // Looked up before this name is stored, so a match can only come from an earlier
            // entry.
            if (settings.LayerByName(name) >= 0) Fail(fileName, field, "the name is given twice");
            settings.SetLayerName(layer, name);
        }
    }
    if (root.contains("ignore")) {
        const auto& pairs = root["ignore"];
        if (!pairs.is_array()) Fail(fileName, "ignore", "expected a list of pairs");
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const std::string field = "ignore[" + std::to_string(i) + "]";
            if (!pairs[i].is_array() || pairs[i].size() != 2) Fail(fileName, field, "expected a pair of layers");
            // With "water" named as layer 4, the pair ["water", 0] clears bit 0 of mask 4 and bit
            // 4 of mask 0. Pairs not listed keep their setting.
            settings.SetCollides(ReadLayer(settings, pairs[i][0], fileName, field), ReadLayer(settings, pairs[i][1], fileName, field), false);
        }
    }
    return settings;
}

} // namespace hf
