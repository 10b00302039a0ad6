#pragma once
// The social-network SDK: initialised once with a completion callback and a callback
// for when it covers the game (false) and uncovers it again (true), then told that
// the app is active. Both callbacks come on the main thread.
#include <functional>

namespace hf {

class SocialSdk {
public:
    using InitComplete = std::function<void()>;
    using HideGame = std::function<void(bool isGameShown)>;

    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(InitComplete onInitComplete, HideGame onHideGame) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace hf
