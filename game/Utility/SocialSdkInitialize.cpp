/*
 * Starts the social SDK, or only reports the app active if it is already running, and turns the
 * SDK's show and hide reports into stops and restarts of game time.
 */
#include "game/Utility/SocialSdkInitialize.h"

#include "game/Utility/GameTimeScale.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace hf::game {

void SocialSdkInitialize::Awake() { Init(); }

void SocialSdkInitialize::Init() {
    _isInitialize = false;
    // The hidden flag is static and outlives any component, so a new run must clear it or time
    // could stay stopped.
    GameTimeScale::Reset();
    SocialSdk& sdk = GetWorld().GetSystem<Platform>().GetSocialSdk();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    // The SDK may answer after this component is gone.
    Ref<SocialSdkInitialize> self = this;
    sdk.Init([self] { if (self) self->InitCallback(); },
             [self](bool isGameShown) { if (self) self->OnHideGame(isGameShown); });
}

void SocialSdkInitialize::InitCallback() {
    SocialSdk& sdk = GetWorld().GetSystem<Platform>().GetSocialSdk();
    // The completion call alone does not prove success, so the SDK's own state decides.
    if (!sdk.IsInitialized()) {
        Log::Warning("social SDK: failed to initialise");
        return;
    }
    sdk.ActivateApp();
    _isInitialize = true;
}

// The SDK reports "shown" while the time scale takes "hidden", hence the negation.
void SocialSdkInitialize::OnHideGame(bool isGameShown) { GameTimeScale::SetGameHidden(GetTime(), !isGameShown); }

} // namespace hf::game
