/*
 * Hands completion to the post function, so it runs as posted work; the hide callback is dropped.
 */
#include "engine/platform/LocalSocialSdk.h"

#include "engine/core/Log.h"

namespace hf {

void LocalSocialSdk::Init(InitComplete onInitComplete, HideGame) {
    Log::Info("social SDK: initialising");
    _post([this, complete = std::move(onInitComplete)] {
        // Set before the callback, which may ask IsInitialized.
        _initialized = true;
        Log::Info("social SDK: initialised");
        if (complete) complete();
    });
}

void LocalSocialSdk::ActivateApp() { Log::Info("social SDK: app activated"); }

} // namespace hf
