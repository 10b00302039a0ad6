#pragma once
// Key-value preferences store: text keys, text values. Every change is kept by the
// store's own persistence; Flush asks it to make sure everything is on disk.
#include <string>

namespace hf {

class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    // The value of key, or fallback when the store has no such key.
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Flush() = 0;
    // False while a change is not on disk (the last write failed).
    virtual bool Saved() const { return true; }
    // Keeps a value that could not be taken as it was outside the store, where it never
    // counts against the store's size and never replaces an earlier copy; says where.
    virtual std::string KeepAside(const std::string& key, const std::string& value) = 0;
};

} // namespace hf
