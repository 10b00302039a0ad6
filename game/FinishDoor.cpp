/*
 * Runs the level's ending from the contact that opens the door to the Win event. An accepted
 * contact marks the level won, starts the door animation and confetti, and sends the win report at
 * once. A routine then waits and picks one of three endings. Only the plain ending calls Finish
 * directly; after a pop-up, Finish is reached through the FinishAfterPopUp event, which is heard
 * only while the door is enabled.
 */
#include "game/FinishDoor.h"

#include <algorithm>

#include "game/Data/LevelData.h"
#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/SoundManager.h"
#include "game/Managers/UiManager.h"
#include "game/Player/CollisionDetection.h"
#include "game/ScreensController.h"
#include "game/UI/ShopScreen.h"
#include "game/Utility/Analytics.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"

namespace hf::game {
namespace {

void HideShop() {
    if (const Ref<ShopScreen> shop = ShopScreen::Instance()) shop->HideShop();
}

// Null when there is no UI manager, so callers test the result before switching screens.
ScreensController* Screens() {
    const Ref<UiManager> ui = UiManager::Instance();
    return ui ? ui->ScreensController() : nullptr;
}

} // namespace

void FinishDoor::DescribeFields(Binder<FinishDoor>& binder) {
    binder.Field("animator", &FinishDoor::animator)
        .Field("audioSource", &FinishDoor::audioSource)
        .Field("confetti", &FinishDoor::confetti);
}

void FinishDoor::OnEnable() { _subscriptions.Add(GameEvents::FinishAfterPopUp, this, &FinishDoor::Finish); }

void FinishDoor::OnDisable() { _subscriptions.Clear(); }

void FinishDoor::OnTriggerEnter(Collider& other) {
    if (finished) return;
    const float now = GetTime().time;
    // The pulse comes before the test for a hero part, so any collider can set it off. The timer
    // starts at 0: a contact at 0.4 s of game time is ignored, one at 1.2 s pulses, and the next
    // pulse can come from 2.2 s on.
    if (!gotKey) {
        if (now - timer < PulseInterval) return;
        GameEvents::PulsingKeyAnimation.Raise();
        timer = now;
    }
    if (!CollisionDetection::IsLivingHeroPart(other.GetObject()) || !allEnemiesKilled || !gotKey) return;
    // Set before any event goes out, so the hero's other body parts cannot start a second ending.
    finished = true;
    GameManager::isWon = true;
    FinishAnimation();
    // Must be read before ReportWin, which puts it in the report.
    levelCount = GameValues::GetLevelCount();
    ReportWin();
    GameEvents::AnalyticsFix.Raise();
}

void FinishDoor::FinishAnimation() {
    GameEvents::Deactivate.Raise();
    if (animator) animator->SetEnabled(true);
    if (confetti) confetti->SetActive(true);
    StartRoutine(WaitToDance());
}

void FinishDoor::ReportWin() {
    // Before the first level-start record there is no level to copy from: the report
    // then names level 0 rather than borrowing anything from the level being played.
    const std::optional<LevelData>& current = Analytics::CurrentLevelData();
    const int index = current ? current->Index() : 0;
    const LevelData::LevelType type = current ? current->_LevelType() : LevelData::LevelType::normal;
    GameEvents::LevelFinishAnalytic.Raise(LevelData(index, levelCount, type, 100, LevelData::LevelResult::Win));
}

bool FinishDoor::NetworkReachable() const {
    return GetWorld().GetSystem<Platform>().GetNetworkReachability() != NetworkReachability::NotReachable;
}

Routine FinishDoor::WaitToDance() {
    co_await WaitSeconds(DanceDelay);
    // Read after the wait, not at the contact, so a level stored in between is the one compared:
    // 14 matches the list, 15 does not.
    const int level = GameValues::GetCurrentLevel();
    const bool rateUsLevel = std::find(std::begin(RateUsLevels), std::end(RateUsLevels), level) != std::end(RateUsLevels);
    // The weapon offer is tested first and wins over the rating dialog when both apply. With no
    // network neither is shown and the door finishes directly.
    if (GameValues::gotWeaponFromBooster && GameValues::CheckIsWeaponBought(GameValues::weaponFromBooster) &&
        NetworkReachable()) {
        if (ScreensController* screens = Screens()) screens->ActivateCertainScreen(ScreenType::PopUp);
        GameEvents::PopUpOpen.Raise();
        HideShop();
    } else if (rateUsLevel && !GameValues::AlreadyRated() && NetworkReachable()) {
        if (ScreensController* screens = Screens()) screens->SetCurrentScreen(ScreenType::Win);
        GameEvents::CheckRateUs.Raise();
        HideShop();
    } else {
        Finish();
    }
}

void FinishDoor::Finish() {
    GameEvents::FinishAnimation.Raise();
    if (SoundManager::SoundOn() && audioSource) audioSource->Play();
    // This is the game-wide flag, not the door's own finished, which an accepted contact has
    // already set.
    const bool alreadyFinished = GameValues::finished;
    // Cleared so that a later door does not make the same weapon offer again.
    GameValues::gotWeaponFromBooster = false;
    if (alreadyFinished) GameEvents::Win.Raise();
    else StartRoutine(WaitToFinish());
}

Routine FinishDoor::WaitToFinish() {
    co_await WaitSeconds(WinDelay);
    GameEvents::Win.Raise();
}

} // namespace hf::game
