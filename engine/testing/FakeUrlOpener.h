#pragma once
// Records the addresses handed on, for tests; opens nothing.
#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"

namespace hf {

class FakeUrlOpener : public UrlOpener {
public:
    const std::vector<std::string>& Opened() const { return _opened; }

protected:
    bool OpenWebAddress(const std::string& url) override {
        _opened.push_back(url);
        return true;
    }

private:
    std::vector<std::string> _opened;
};

} // namespace hf
