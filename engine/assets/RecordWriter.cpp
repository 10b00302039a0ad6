/*
 * Collects values in an insertion-ordered JSON object and turns it into text on request. The
 * setters copy key and value into that object and return the writer, so calls chain, and Text
 * leaves the record as it was.
 */
#include "engine/assets/RecordWriter.h"

#include <nlohmann/json.hpp>

namespace hf {

struct RecordWriter::Impl {
    // Starts as an object because a default JSON value is null, and an untouched writer would then
    // give "null" instead of "{}".
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
};

RecordWriter::RecordWriter() : _impl(std::make_unique<Impl>()) {}

RecordWriter::~RecordWriter() = default;

RecordWriter& RecordWriter::Int(std::string_view key, int value) {
    _impl->record[std::string(key)] = value;
    return *this;
}

RecordWriter& RecordWriter::Bool(std::string_view key, bool value) {
    _impl->record[std::string(key)] = value;
    return *this;
}

RecordWriter& RecordWriter::String(std::string_view key, std::string_view value) {
    _impl->record[std::string(key)] = std::string(value);
    return *this;
}

RecordWriter& RecordWriter::StringList(std::string_view key, const std::vector<std::string>& values) {
    _impl->record[std::string(key)] = values;
    return *this;
}

RecordWriter& RecordWriter::IntList(std::string_view key, const std::vector<int>& values) {
    _impl->record[std::string(key)] = values;
    return *this;
}

std::string RecordWriter::Text() const {
    // With the default handler, dump throws on invalid UTF-8.
    return _impl->record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace hf
