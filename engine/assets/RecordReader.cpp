/*
 * Reads named values from the text of one JSON object and reports problems as a status or an error
 * text, not as ContentError. The constructor parses once and keeps the document; each typed read
 * then looks up its key and converts the value only if its kind fits. Reads also record the keys
 * they ask for, and UnknownKeys depends on that, so call it after all the reads.
 */
#include "engine/assets/RecordReader.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace hf {
namespace {

using Json = nlohmann::ordered_json;

bool IsInt(const Json& node) {
    // Unsigned values come first because is_number_integer is true for them too, and a huge one
    // would wrap in the signed read: 4294967295 is refused here, while -5 goes on to the signed
    // test.
    if (node.is_number_unsigned()) return node.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!node.is_number_integer()) return false;
    const auto number = node.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

template <class V, class Fits>
bool ReadList(const Json& node, std::vector<V>& value, Fits fits) {
    if (!node.is_array()) return false;
    // Filled apart from the caller's list, which is replaced only once every element fits: [1,
    // "a"] read as integers leaves it untouched. An empty array is a valid, empty list.
    std::vector<V> list;
    for (const Json& element : node) {
        if (!fits(element)) return false;
        list.push_back(element.get<V>());
    }
    value = std::move(list);
    return true;
}

} // namespace

struct RecordReader::Impl {
    Json record;
    std::string error;
    // Mutable because the reads are const yet must record their keys.
    mutable std::set<std::string, std::less<>> asked;

    template <class Convert>
    Status Read(std::string_view key, Convert convert) const {
        // Recorded before the lookup, so a key whose value has the wrong kind still counts as
        // known.
        asked.emplace(key);
        if (!record.is_object()) return Status::Missing;
        auto it = record.find(key);
        if (it == record.end()) return Status::Missing;
        return convert(*it) ? Status::Read : Status::WrongKind;
    }
};

RecordReader::RecordReader(std::string_view text) : _impl(std::make_unique<Impl>()) {
    try {
        _impl->record = Json::parse(text);
        if (!_impl->record.is_object()) _impl->error = "the text is not a JSON object";
    } catch (const Json::exception& error) {
        // Back to null, so after a failed parse each read returns Missing and UnknownKeys is
        // empty.
        _impl->record = Json();
        _impl->error = error.what();
    }
}

RecordReader::~RecordReader() = default;

bool RecordReader::Parsed() const { return _impl->error.empty(); }

const std::string& RecordReader::Error() const { return _impl->error; }

// The value is written only when the status is Read, so a default the caller put there survives a
// missing key or a wrong kind. The other readers keep the same rule.
RecordReader::Status RecordReader::ReadInt(std::string_view key, int& value) const {
    return _impl->Read(key, [&](const Json& node) {
        if (!IsInt(node)) return false;
        value = node.get<int>();
        return true;
    });
}

RecordReader::Status RecordReader::ReadBool(std::string_view key, bool& value) const {
    return _impl->Read(key, [&](const Json& node) {
        if (!node.is_boolean()) return false;
        value = node.get<bool>();
        return true;
    });
}

RecordReader::Status RecordReader::ReadString(std::string_view key, std::string& value) const {
    return _impl->Read(key, [&](const Json& node) {
        if (!node.is_string()) return false;
        value = node.get<std::string>();
        return true;
    });
}

RecordReader::Status RecordReader::ReadStringList(std::string_view key, std::vector<std::string>& value) const {
    return _impl->Read(key, [&](const Json& node) { return ReadList(node, value, [](const Json& e) { return e.is_string(); }); });
}

RecordReader::Status RecordReader::ReadIntList(std::string_view key, std::vector<int>& value) const {
    return _impl->Read(key, [&](const Json& node) { return ReadList(node, value, IsInt); });
}

// Lists the keys no read has asked for so far, in the order of the text, since ordered_json keeps
// it. Only the top level is examined.
std::vector<std::string> RecordReader::UnknownKeys() const {
    std::vector<std::string> unknown;
    if (!_impl->record.is_object()) return unknown;
    for (const auto& [key, node] : _impl->record.items())
        if (!_impl->asked.contains(key)) unknown.push_back(key);
    return unknown;
}

} // namespace hf
