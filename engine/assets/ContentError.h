#pragma once
// Invalid content. Every message has one shape, "file: object path: field: reason"
// (the file's path under content/), or "file: line L, column C: reason" where the
// text itself is at fault.
#include <stdexcept>
#include <string>
#include <string_view>

namespace hf {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    ContentError(std::string_view file, std::string_view objectPath, std::string_view field, std::string_view reason)
        : std::runtime_error(std::string(file).append(": ").append(objectPath).append(": ").append(field).append(": ").append(reason)) {}
};

} // namespace hf
