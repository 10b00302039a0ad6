/*
 * Switches a screen's root canvas and records the active state apart from it, so a screen without
 * a root still reports itself active.
 */
#include "game/UI/BaseScreen.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace hf::game {

void BaseScreen::Awake() {
    if (!root) Log::Error("screen '" + GetObject().Name() + "' has no root canvas; it can be neither shown nor hidden");
}

void BaseScreen::Activate() {
    // Set first, so overrides of Show already see IsActive.
    _isActive = true;
    Show();
}

void BaseScreen::Deactivate() {
    _isActive = false;
    Hide();
}

void BaseScreen::Show() {
    if (root) root->SetEnabled(true);
}

void BaseScreen::Hide() {
    if (root) root->SetEnabled(false);
}

} // namespace hf::game
