#pragma once
// Invalid content: the message names the file, the object path and the field.
#include <stdexcept>
#include <string>

namespace hf {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace hf
