#pragma once
// Builds every screen of the screen list under its own object, keeps exactly one of
// them shown, and keeps the shared current-screen record.
//
// currentScreen is written by other parts of the game without switching (a level
// rebuild records InGame, the door records Win); showing a screen records it, except
// the rate-us dialog, which returns to whatever is recorded under it.
#include <memory>
#include <vector>

#include "game/UI/ScreenType.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace hf::game {

class BaseScreen;
class ScreensData;

class ScreensController : public Component {
public:
    static constexpr int firstScreen = 0;

    // Not authored: Lobby from every enable on.
    game::ScreenType currentScreen = game::ScreenType::Undefined;

    // Once, from UiManager's creation: builds the screens in list order (their creation
    // and enable run here), hides them all and shows the first.
    void Init();
    // Hides every screen, then shows the first listed one of that type and records it
    // unless it is RateUs. A missing type leaves everything hidden and the record as it was.
    void ActivateCertainScreen(game::ScreenType screenType);

    void SetCurrentScreen(game::ScreenType screenType) { currentScreen = screenType; }
    game::ScreenType GetCurrentScreen() const { return currentScreen; }

    // The authored screen list (null when none is named).
    const ScreensData* ListedScreens() const { return screensData.get(); }
    // The created screens in list order.
    const std::vector<Ref<BaseScreen>>& Screens() const { return _screens; }

    void OnEnable() override;

    static void DescribeFields(Binder<ScreensController>& binder);

private:
    void CreateScreens();
    void HideAll();

    std::shared_ptr<ScreensData> screensData;
    std::shared_ptr<ScreensData> _screensData;
    std::vector<Ref<BaseScreen>> _screens;
};

} // namespace hf::game
