/*
 * Holds the one table of component types that registration fills and lookups read, and turns type
 * names and default values into text for the field reference.
 */
#include "engine/assets/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <sstream>

#include <nlohmann/json.hpp>

namespace hf {

namespace detail {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free; on failure the mangled name
    // is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string name = status == 0 ? demangled.get() : type.name();
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// Stream formatting keeps six significant digits and drops trailing zeros: 0.5f gives "0.5", not
// "0.500000".
std::string ShowNumber(float number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

std::string ShowText(const std::string& text) { return nlohmann::json(text).dump(); }

// Items must already be JSON text, since nothing is quoted here; no items give "[]".
std::string ShowList(const std::vector<std::string>& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) text += ", ";
        text += items[i];
    }
    text += "]";
    return text;
}

std::string Framed(const char* before, const std::string& text, const char* after) {
    std::string framed = before;
    framed += text;
    framed += after;
    return framed;
}

} // namespace detail

std::map<std::string, ComponentRegistry::Entry>& ComponentRegistry::Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

// Map nodes never move, so the pointer survives later registrations, though registering the same
// name again overwrites the entry behind it.
const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) {
    auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : &it->second;
}

} // namespace hf
