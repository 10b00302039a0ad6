/*
 * Open tests each address before the derived class's OpenWebAddress sees it.
 */
#include "engine/platform/UrlOpener.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace hf {

bool UrlOpener::IsWebAddress(const std::string& url) {
    const bool scheme = url.starts_with("https://") || url.starts_with("http://");
    // Spaces, control characters and non-ASCII bytes fail; unsigned char keeps high bytes from
    // turning negative.
    const bool printable = std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > ' ' && c < 127; });
    return scheme && printable && url.size() > std::string("https://").size();
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("refused to open '" + url + "': only http and https addresses are opened");
        return false;
    }
    return OpenWebAddress(url);
}

} // namespace hf
