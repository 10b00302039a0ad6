#pragma once
// The one way a file the game reads is opened: content assets (templates, configs,
// settings, fonts, images, sounds) and the input scripts named on the command line.
// Only a regular file is read (never a FIFO, device or folder), never more than the
// cap of its kind, and a content file is never opened through a link; every refusal
// is a ContentError naming the file by `path`, never a library's own exception.
#include <cstddef>
#include <filesystem>
#include <string>

namespace hf {

class AssetFile {
public:
    // What each kind may hold at most: far above anything authored, far below what hurts.
    static constexpr std::size_t ContentBytes = 64u << 20;   // templates, levels, configs
    static constexpr std::size_t SettingsBytes = 1u << 20;   // settings/*.json
    static constexpr std::size_t FontBytes = 32u << 20;
    static constexpr std::size_t ImageBytes = 16u << 20;
    static constexpr std::size_t SoundBytes = 64u << 20;
    static constexpr std::size_t InputScriptBytes = 16u << 20;
    // A decoded image larger than this on either side is refused before it is decoded.
    static constexpr int MaxImageSide = 8192;

    // A file of the content folder: a link in its place is refused.
    static std::string ReadContent(const std::filesystem::path& file, const std::string& path, std::size_t maxBytes);
    // A file the user named (an input script): a link to a regular file is followed.
    static std::string ReadNamed(const std::filesystem::path& file, const std::string& path, std::size_t maxBytes);
};

} // namespace hf
