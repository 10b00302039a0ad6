/*
 * Decodes a WAV file held in memory into 16-bit samples. ReadWav fetches the bytes and FromWav
 * walks the chunks through a ByteReader, which checks each read against the buffer and throws a
 * ContentError when bytes run out. The format chunk has to come before the data chunk, since it
 * tells how the samples are stored.
 */
#include "engine/audio/AudioClip.h"

#include <memory>
#include <optional>

#include "engine/assets/AssetFile.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"

namespace hf {
namespace {

// Little-endian reads that never pass the end of the buffer.
class ByteReader {
public:
    // Keeps a reference to the bytes, so the vector must outlive the reader.
    ByteReader(const std::vector<unsigned char>& bytes, std::string assetPath) : _bytes(bytes), _assetPath(std::move(assetPath)) {}

    bool AtEnd() const { return _offset >= _bytes.size(); }
    std::size_t Remaining() const { return _bytes.size() - _offset; }

    std::uint32_t U32() { return static_cast<std::uint32_t>(Read(4)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Read(2)); }
    std::string Tag() {
        Need(4);
        std::string tag(reinterpret_cast<const char*>(&_bytes[_offset]), 4);
        _offset += 4;
        return tag;
    }
    const unsigned char* Take(std::size_t count) {
        Need(count);
        const unsigned char* start = &_bytes[_offset];
        _offset += count;
        return start;
    }
    void Skip(std::size_t count) { Take(count); }

    [[noreturn]] void Fail(const std::string& message) const { throw ContentError(_assetPath + ": " + message); }

private:
    // Compares with what is left instead of adding to the offset, so a huge chunk size cannot
    // overflow the sum. The offset therefore never passes the end, and Remaining cannot wrap.
    void Need(std::size_t count) const {
        if (count > Remaining()) Fail("the WAV file ends early");
    }
    std::uint64_t Read(int count) {
        const unsigned char* start = Take(static_cast<std::size_t>(count));
        std::uint64_t value = 0;
        // Starts from the last byte, the most significant one: 44 AC in hex gives AC, then AC44,
        // which is 44100.
        for (int i = count - 1; i >= 0; --i) value = (value << 8) | start[i];
        return value;
    }

    const std::vector<unsigned char>& _bytes;
    std::string _assetPath;
    std::size_t _offset = 0;
};

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
};

// Reads 16 bytes (2 + 2 + 4 + 6 + 2) and skips any extension, so the reader ends at the end of the
// chunk. The size check up front keeps size - 16 from wrapping.
WavFormat ReadFormat(ByteReader& reader, std::uint32_t size) {
    if (size < 16) reader.Fail("the WAV format chunk is too short");
    const std::uint16_t encoding = reader.U16();
    WavFormat format;
    format.channels = reader.U16();
    format.sampleRate = static_cast<int>(reader.U32());
    reader.Skip(6);  // byte rate and block alignment follow from the rest
    format.bitsPerSample = reader.U16();
    reader.Skip(size - 16);
    if (encoding != 1) reader.Fail("only uncompressed PCM WAV files are supported (format " + std::to_string(encoding) + ")");
    if (format.channels != 1 && format.channels != 2) reader.Fail("a WAV file needs one or two channels");
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16) reader.Fail("a WAV file needs 8 or 16 bits per sample");
    // A rate above 2147483647 turns negative in the cast to int and is refused here as well.
    if (format.sampleRate <= 0) reader.Fail("the WAV sample rate is not positive");
    return format;
}

std::vector<std::int16_t> ReadSamples(const unsigned char* data, std::size_t size, int bitsPerSample) {
    std::vector<std::int16_t> samples;
    if (bitsPerSample == 8) {
        // 8-bit WAV samples are unsigned with silence at 128, so 128 becomes 0, 0 becomes -32768
        // and 255 becomes 32512.
        samples.reserve(size);
        for (std::size_t i = 0; i < size; ++i) samples.push_back(static_cast<std::int16_t>((data[i] - 128) << 8));
    } else {
        // An odd last byte is dropped. The cast below restores the sign: bytes FF FF make 65535,
        // stored as -1.
        samples.resize(size / 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    return samples;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::filesystem::path& file, const std::string& path, Assets&) {
    return std::make_shared<AudioClip>(AudioClip::ReadWav(file, path));
}

float AudioClip::DurationSeconds() const {
    if (sampleRate <= 0 || channels <= 0) return 0;
    // Samples count every channel, so 88200 of them in stereo at 44100 Hz last one second.
    return static_cast<float>(samples.size()) / static_cast<float>(channels) / static_cast<float>(sampleRate);
}

AudioClip AudioClip::FromWav(const std::vector<unsigned char>& bytes, const std::string& assetPath) {
    ByteReader reader(bytes, assetPath);
    // The length is tested first, so a tiny file is reported as no WAV file rather than as one
    // that ends early.
    if (bytes.size() < 12 || reader.Tag() != "RIFF") reader.Fail("not a WAV file");
    reader.Skip(4);  // the RIFF size; chunk sizes are checked one by one instead
    if (reader.Tag() != "WAVE") reader.Fail("not a WAV file");
    std::optional<WavFormat> format;
    AudioClip clip;
    clip.name = assetPath;
    // A chunk header takes 8 bytes, four of tag and four of size; fewer left over at the end are
    // ignored.
    while (reader.Remaining() >= 8) {
        const std::string tag = reader.Tag();
        const std::uint32_t size = reader.U32();
        if (tag == "fmt ") {
            format = ReadFormat(reader, size);
        } else if (tag == "data") {
            if (!format) reader.Fail("the WAV data comes before its format");
            const unsigned char* data = reader.Take(size);
            clip.samples = ReadSamples(data, size, format->bitsPerSample);
            clip.sampleRate = format->sampleRate;
            clip.channels = format->channels;
            // The first data chunk ends the walk, so later chunks are not looked at.
            return clip;
        } else {
            reader.Skip(size);
        }
        if (size % 2 && !reader.AtEnd()) reader.Skip(1);  // chunks are padded to even sizes
    }
    reader.Fail("the WAV file has no sound data");
}

AudioClip AudioClip::ReadWav(const std::filesystem::path& file, const std::string& assetPath) {
    const std::string text = AssetFile::ReadContent(file, assetPath, AssetFile::SoundBytes);
    return FromWav(std::vector<unsigned char>(text.begin(), text.end()), assetPath);
}

} // namespace hf
