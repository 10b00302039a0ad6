#pragma once
// Starts the social-network SDK at creation and reports the app active; while the SDK
// covers the game, game time stands still (see GameTimeScale).
#include "engine/core/Component.h"

namespace hf::game {

class SocialSdkInitialize : public Component {
public:
    // True once the SDK's completion found it initialised; false when it already was at
    // creation (then only the app is reported active). Nothing in the game reads it.
    static bool IsInitialize() { return _isInitialize; }

    void Init();

    void Awake() override;

private:
    friend class GameStatics;  // puts the statics back for a new run
    void InitCallback();
    void OnHideGame(bool isGameShown);

    static inline bool _isInitialize = false;
};

} // namespace hf::game
