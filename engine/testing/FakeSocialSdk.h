#pragma once
// A social SDK that tests drive: initialisation completes only when told (as success
// or failure), and the test covers and uncovers the game at will.
#include "engine/platform/SocialSdk.h"

namespace hf {

class FakeSocialSdk : public SocialSdk {
public:
    bool initialized = false;  // what IsInitialized answers
    int initCalls = 0;
    int activations = 0;

    bool IsInitialized() const override { return initialized; }
    void Init(InitComplete onInitComplete, HideGame onHideGame) override;
    void ActivateApp() override { ++activations; }

    bool HasCallbacks() const { return static_cast<bool>(_onInitComplete); }
    // Runs the completion callback, the SDK then reporting `succeeded` as its state.
    void CompleteInit(bool succeeded);
    void HideGame() const;  // the SDK covers the game
    void ShowGame() const;  // and uncovers it

private:
    InitComplete _onInitComplete;
    SocialSdk::HideGame _onHideGame;
};

} // namespace hf
