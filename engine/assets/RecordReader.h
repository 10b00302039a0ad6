#pragma once
// Reads a plain record from JSON text. Each getter tells whether the key was there
// and of the asked kind, and leaves `value` untouched otherwise, so a caller keeps
// its defaults for whatever the text does not give.
//
//   RecordReader reader(text);
//   if (!reader.Parsed()) ...reader.Error()...
//   int level = 0;
//   if (reader.ReadInt("level", level) == RecordReader::Status::WrongKind) ...
//   for (auto& key : reader.UnknownKeys()) ...
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

class RecordReader {
public:
    enum class Status { Read, Missing, WrongKind };

    explicit RecordReader(std::string_view text);
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // The text is one JSON object.
    bool Parsed() const;
    // Why it did not parse (with the place in the text), empty when it did.
    const std::string& Error() const;

    // Integers must be whole numbers within the 32-bit range; a list with one
    // element of another kind is of the wrong kind as a whole.
    Status ReadInt(std::string_view key, int& value) const;
    Status ReadBool(std::string_view key, bool& value) const;
    Status ReadString(std::string_view key, std::string& value) const;
    Status ReadStringList(std::string_view key, std::vector<std::string>& value) const;
    Status ReadIntList(std::string_view key, std::vector<int>& value) const;

    // Keys of the record that no getter has asked for so far, in text order.
    std::vector<std::string> UnknownKeys() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace hf
