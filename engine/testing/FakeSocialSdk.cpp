/*
 * Keeps the callbacks handed to Init and runs them when a test asks; before Init these calls reach
 * nobody.
 */
#include "engine/testing/FakeSocialSdk.h"

namespace hf {

void FakeSocialSdk::Init(InitComplete onInitComplete, SocialSdk::HideGame onHideGame) {
    ++initCalls;
    _onInitComplete = std::move(onInitComplete);
    _onHideGame = std::move(onHideGame);
}

void FakeSocialSdk::CompleteInit(bool succeeded) {
    // Set first, so a callback that asks IsInitialized gets the new answer.
    initialized = succeeded;
    if (_onInitComplete) _onInitComplete();
}

void FakeSocialSdk::HideGame() const {
    if (_onHideGame) _onHideGame(false);
}

void FakeSocialSdk::ShowGame() const {
    if (_onHideGame) _onHideGame(true);
}

} // namespace hf
