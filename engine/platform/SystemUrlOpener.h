#pragma once
// Opens addresses in the system's web browser (through SDL).
#include "engine/platform/UrlOpener.h"

namespace hf {

class SystemUrlOpener : public UrlOpener {
protected:
    bool OpenWebAddress(const std::string& url) override;
};

} // namespace hf
