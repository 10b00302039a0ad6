#pragma once
// Collects the refusals of one file's fields, so a file reports every bad field at once:
// one ContentError whose message holds a line per refusal.
#include <string>

#include "engine/assets/ContentError.h"

namespace hf {

class ContentErrorCollector {
public:
    template <class Bind>
    void Try(Bind bind) {
        try {
            bind();
        } catch (const ContentError& error) {
            _text.append(_text.empty() ? "" : "\n").append(error.what());
        }
    }
    void ThrowIfAny() const {
        if (!_text.empty()) throw ContentError(_text);
    }

private:
    std::string _text;
};

} // namespace hf
