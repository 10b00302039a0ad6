#pragma once
// Writes a plain record as one compact JSON object (no white space), keys in the
// order written. Writing a key again replaces its value in its first place.
//
//   std::string text = RecordWriter().Int("level", 3).Bool("sound", true).Text();
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

class RecordWriter {
public:
    RecordWriter();
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    RecordWriter& Int(std::string_view key, int value);
    RecordWriter& Bool(std::string_view key, bool value);
    // Texts must be UTF-8; invalid bytes are written as U+FFFD.
    RecordWriter& String(std::string_view key, std::string_view value);
    RecordWriter& StringList(std::string_view key, const std::vector<std::string>& values);
    RecordWriter& IntList(std::string_view key, const std::vector<int>& values);

    std::string Text() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace hf
