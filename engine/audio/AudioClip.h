#pragma once
// A sound: 16-bit PCM samples read from a WAV file under content/ (an asset kind).
// 8-bit and 16-bit PCM files of one or two channels are read; anything else is refused
// at load with the file named.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace hf {

class Assets;

class AudioClip {
public:
    std::string name;  // path under content/
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved by channel

    float DurationSeconds() const;

    // Throws ContentError naming `assetPath` when the bytes are no WAV file we can play.
    static AudioClip FromWav(const std::vector<unsigned char>& bytes, const std::string& assetPath);
    static AudioClip ReadWav(const std::filesystem::path& file, const std::string& assetPath);

    // The asset database's loader (registered by the module's RegisterTypes).
    static std::shared_ptr<AudioClip> LoadAsset(const std::filesystem::path& file, const std::string& path, Assets& assets);
};

} // namespace hf
