#pragma once
// The social SDK on this machine: initialisation completes at the next frame (main
// thread) and always succeeds; nothing ever covers the game. Calls are logged.
#include "engine/platform/SocialSdk.h"

namespace hf {

class LocalSocialSdk : public SocialSdk {
public:
    using Post = std::function<void(std::function<void()>)>;  // runs work at the next frame

    explicit LocalSocialSdk(Post post) : _post(std::move(post)) {}

    bool IsInitialized() const override { return _initialized; }
    void Init(InitComplete onInitComplete, HideGame onHideGame) override;
    void ActivateApp() override;

private:
    Post _post;
    bool _initialized = false;
};

} // namespace hf
