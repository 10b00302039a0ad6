/*
 * Hands an address to SDL; true means that SDL accepted the request, not that a page has loaded.
 */
#include "engine/platform/SystemUrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace hf {

bool SystemUrlOpener::OpenWebAddress(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("cannot open " + url + " in the web browser: " + SDL_GetError());
        return false;
    }
    Log::Info("opened " + url + " in the web browser");
    return true;
}

} // namespace hf
