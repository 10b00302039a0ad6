#pragma once
// Storage back-end of the saved record's text.
#include <string>

namespace hf::game {

class DataSerialization {
public:
    virtual ~DataSerialization() = default;

    virtual void Save(const std::string& json) = 0;
    // The stored text, or empty when nothing is stored.
    virtual std::string Load() = 0;
    // Erases every stored preference, not only the record.
    virtual void Clear() = 0;
    // Keeps a stored text that could not be taken as it was, so that the next save,
    // which replaces it, loses nothing.
    virtual void KeepAside(const std::string& text) = 0;
};

} // namespace hf::game
