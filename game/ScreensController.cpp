/*
 * Turns the authored screen list into live screens and switches between them. Init runs once and
 * in a fixed order: build, hide all, show the first; later switches go through
 * ActivateCertainScreen, which also hides everything before it shows one.
 */
#include "game/ScreensController.h"

#include "game/UI/BaseScreen.h"
#include "game/Data/ScreenData.h"
#include "game/Data/ScreensData.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace hf::game {

void ScreensController::DescribeFields(Binder<ScreensController>& binder) {
    binder.Field("screensData", &ScreensController::screensData);
}

// Init shows the first screen without recording it, so the record at the start comes from here.
void ScreensController::OnEnable() { currentScreen = game::ScreenType::Lobby; }

void ScreensController::Init() {
    _screensData = screensData;
    CreateScreens();
    HideAll();
    // The index counts created screens, not list entries: if entry 0 was skipped, entry 1 is
    // shown. With no screens at all nothing is indexed.
    if (!_screens.empty()) _screens[firstScreen]->Activate();
}

// An entry that cannot give a screen is reported and left out, so the rest still work.
void ScreensController::CreateScreens() {
    if (!_screensData) {
        Log::Error("screens controller '" + GetObject().Name() + "' has no screen list");
        return;
    }
    const auto& list = _screensData->List();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string entry = _screensData->AssetPath() + " entry " + std::to_string(i);
        const ScreenData* data = list[i].get();
        if (!data || !data->Prefab()) {
            Log::Error(entry + " has no screen template; skipped");
            continue;
        }
        Object& object = GetWorld().Instantiate(*data->Prefab(), &GetObject());
        BaseScreen* screen = object.GetComponent<BaseScreen>();
        if (!screen) {
            Log::Error(entry + ": " + data->Prefab()->AssetPath() + " has no screen component on its top object; skipped");
            continue;
        }
        screen->Init(data->ScreenType());
        // Only a screen that has been given its type gets here, so the type search can rely on it.
        _screens.emplace_back(screen);
    }
}

void ScreensController::HideAll() {
    for (const Ref<BaseScreen>& screen : _screens)
        if (screen) screen->Deactivate();
}

void ScreensController::ActivateCertainScreen(game::ScreenType screenType) {
    Ref<BaseScreen> found;
    for (const Ref<BaseScreen>& screen : _screens) {
        if (screen && screen->ScreenType() == screenType) {
            found = screen;
            break;
        }
    }
    // Hiding comes before showing; the other way round would switch the found screen off again.
    HideAll();
    if (!found) {
        Log::Warning(std::string("no screen of type ") + ScreenTypeName(screenType) + " to show");
        return;
    }
    found->Activate();
    if (screenType != game::ScreenType::RateUs) currentScreen = screenType;
}

} // namespace hf::game
