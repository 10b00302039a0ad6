#pragma once
// Collects the refusals of one file's fields, so a file reports every bad field at once:
// one ContentError whose message holds a line per refusal. A refusal met again (a broken
// file named by many fields, each of which tries it anew) is reported once.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/ContentError.h"

namespace hf {

class ContentErrorCollector {
public:
    template <class Bind>
    void Try(Bind bind) {
        try {
            bind();
        } catch (const ContentError& error) {
            Add(error.what());
        }
    }
    // Each line of a refusal not met before.
    void Add(const std::string& refusal) {
        std::istringstream lines(refusal);
        for (std::string line; std::getline(lines, line);)
            if (std::find(_lines.begin(), _lines.end(), line) == _lines.end()) _lines.push_back(line);
    }
    const std::vector<std::string>& Lines() const { return _lines; }
    void ThrowIfAny() const {
        if (_lines.empty()) return;
        std::string text;
        for (const std::string& line : _lines) text.append(text.empty() ? "" : "\n").append(line);
        throw ContentError(text);
    }

private:
    std::vector<std::string> _lines;
};

} // namespace hf
