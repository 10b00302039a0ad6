/*
 * Keeps one process-wide hook list, while each world's own flag tells whether they ran for it.
 */
#include "engine/core/StartupHooks.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace hf {

std::vector<StartupHooks::Hook>& StartupHooks::Hooks() {
    // Built on first use, so Add works even during another file's static initialisation.
    static std::vector<Hook> hooks;
    return hooks;
}

void StartupHooks::Add(Hook hook) {
    std::vector<Hook>& hooks = Hooks();
    // Null is dropped here, so SceneLoaded calls hooks unchecked.
    if (hook && std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

void StartupHooks::Remove(Hook hook) {
    std::vector<Hook>& hooks = Hooks();
    hooks.erase(std::remove(hooks.begin(), hooks.end(), hook), hooks.end());
}

void StartupHooks::SceneLoaded() {
    if (_ran) return;
    // Set before the loop, so a hook calling SceneLoaded again returns at once.
    _ran = true;
    // One failing hook must not keep the game from starting or the others from running.
    for (Hook hook : Hooks()) {
        try {
            hook(_world);
        } catch (const std::exception& error) {
            Log::Error(std::string("start-up hook failed: ") + error.what());
        }
    }
}

} // namespace hf
