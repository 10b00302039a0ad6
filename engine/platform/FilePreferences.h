#pragma once
// Preferences kept as one JSON object of text values in <data folder>/prefs.json.
// Every change rewrites the file atomically (a temporary file of this process alone,
// flushed to disk, then renamed over it), so a crash leaves either the old or the new
// file, never half of one, and of two copies of the game on one folder the last
// writer wins whole. Neither file is ever opened through a symbolic link.
// A file that cannot be read, is no regular file (a link, FIFO, device or folder), is
// larger than MaxBytes or is not such an object is moved aside in the data folder as
// prefs.json.damaged-<timestamp> (never over an earlier one), reported with
// Log::Error, and the store starts empty (when it cannot be moved, the store keeps its
// values in memory and never writes over it). A failed write is reported with
// Log::Error; the values stay in memory, Saved() is false, and the next change or
// Flush retries. Temporary files left by copies that no longer run are removed at start.
#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/Preferences.h"

namespace hf {

class FilePreferences : public Preferences {
public:
    // The record is a few hundred bytes; a store far larger is no store of ours.
    static constexpr std::size_t MaxBytes = 1u << 20;

    explicit FilePreferences(std::filesystem::path dataDirectory);

    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    // Writes the file again when the last write failed; otherwise it is already on disk.
    void Flush() override;
    bool Saved() const override { return !_unwritten; }
    // As prefs.json.<key>.damaged-<timestamp> beside the store.
    std::string KeepAside(const std::string& key, const std::string& value) override;

    const std::filesystem::path& FilePath() const { return _file; }

private:
    void Read();
    // Why the open file cannot be the store, or "" with its text read.
    static std::string ReadRegularFile(int descriptor, std::string& text);
    void Parse(const std::string& text);
    void MoveAside(const std::string& reason);
    void Write();

    std::filesystem::path _directory;
    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
    bool _unwritten = false;
    bool _keepDamagedInPlace = false;  // the damaged file could not be moved aside: never write over it
};

} // namespace hf
