/*
 * Steers a pool of screen-edge arrows from static events. Enemy updates size the pool and hand the
 * arrows their targets; the arrows then place themselves in their own Update, and LateUpdate moves
 * apart those that would overlap. The setFinish flag decides who owns the display: the finish
 * position raises it, and enemy updates return early until a start of play or a level refresh
 * clears it. EnemiesArrows ties an enemy to its pool index, so a kill can hide the right arrow
 * between updates.
 */
#include "game/UI/Arrows.h"

#include <algorithm>

#include "game/Enemies/BaseEnemy.h"
#include "game/GameEvents.h"
#include "game/Props/FloatingKey.h"
#include "game/UI/ArrowBandLayout.h"
#include "game/UI/DirectionalArrows.h"
#include "game/UI/DirectionalArrowsKey.h"
#include "engine/assets/ObjectClone.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace hf::game {

Event<const std::vector<Ref<BaseEnemy>>&> Arrows::SetArrowsPositions;
Event<const Vec3&, FloatingKey&> Arrows::SetFloatingKeyPosition;
Event<const Vec3&> Arrows::SetFinishPosition;

void Arrows::DescribeFields(Binder<Arrows>& binder) {
    binder.Field("arrow", &Arrows::arrow)
        .Field("floatingKey", &Arrows::floatingKey)
        .Field("finishArrow", &Arrows::finishArrow)
        .Field("arrows", &Arrows::arrows)
        .Field("canvas", &Arrows::canvas);
}

void Arrows::OnEnable() {
    _subscriptions.Add(SetArrowsPositions, this, &Arrows::SetTargetsPosition);
    _subscriptions.Add(SetFloatingKeyPosition, this, &Arrows::SetFloatingKeyPos);
    _subscriptions.Add(SetFinishPosition, this, &Arrows::SetFinishPos);
    _subscriptions.Add(GameEvents::StartGame, this, &Arrows::ActivateCanvas);
    _subscriptions.Add(GameEvents::RefreshLevel, this, &Arrows::ActivateCanvas);
    _subscriptions.Add(GameEvents::Win, this, &Arrows::DisableCanvas);
    _subscriptions.Add(GameEvents::Fail, this, &Arrows::DisableCanvas);
}

void Arrows::OnDisable() { _subscriptions.Clear(); }

// The OnBand test must come before any call of BandPoint, which dereferences an optional that is
// empty while the target shows. The callers rely on this list holding only arrows that passed it.
std::vector<DirectionalArrows*> Arrows::ArrowsOnBand() const {
    std::vector<DirectionalArrows*> shown;
    const auto add = [&](DirectionalArrows* arrow) {
        // An authored pool may hold the key's or the finish's arrow too: each counts once.
        if (arrow && arrow->GetObject().ActiveInHierarchy() && arrow->Enabled() && arrow->OnBand() &&
            std::ranges::find(shown, arrow) == shown.end())
            shown.push_back(arrow);
    };
    for (const Ref<DirectionalArrows>& entry : arrows) add(entry.Get());
    add(floatingKey.Get());
    add(finishArrow.Get());
    return shown;
}

void Arrows::LateUpdate() {
    const std::vector<DirectionalArrows*> shown = ArrowsOnBand();
    if (shown.size() < 2) return;
    std::vector<ArrowBandLayout::Arrow> placed;
    // placed, shown and the spread result share one index order, which the loop below needs to
    // give each arrow its own point.
    for (const DirectionalArrows* arrow : shown) placed.push_back({arrow->BandPoint(), arrow->ScreenSize()});
    const Screen& screen = GetWorld().GetSystem<Screen>();
    // On a screen of 1000 by 2000 pixels the band runs from (50, 250) to (950, 1750).
    const ArrowBandLayout layout(DirectionalArrows::BandMin(screen.Width(), screen.Height()),
                                 DirectionalArrows::BandMax(screen.Width(), screen.Height()));
    const std::vector<Vec2> spread = layout.Spread(placed);
    // MoveTo leaves the stored band point alone, so the next frame's spread starts from the
    // arrow's own placement and shifts do not add up.
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (spread[i] != placed[i].point) shown[i]->MoveTo(spread[i]);
}

// Entries beyond the enemy count are hidden; the finish arrow hides with them while play
// goes on (the finish hook shows it and stops these updates).
void Arrows::SetTargetsPosition(const std::vector<Ref<BaseEnemy>>& enemies) {
    if (setFinish) return;
    // Enemies destroyed with their level took their subscription with them: their entries
    // go too, so the list does not grow with every level played.
    std::erase_if(_subscribedEnemies, [](const Ref<BaseEnemy>& subscribed) { return !subscribed; });
    // Wakes the whole pool first, including arrows hidden by a kill or by an earlier, smaller
    // count; the surplus is hidden again below.
    for (const Ref<DirectionalArrows>& entry : arrows)
        if (entry) entry->GetObject().SetActive(true);
    EnemiesArrows.clear();
    const std::size_t count = enemies.size();
    if (arrows.size() > count) {
        // With 5 arrows and 3 enemies, entries 3 and 4 are hidden.
        for (std::size_t i = count; i < arrows.size(); ++i)
            if (arrows[i]) arrows[i]->GetObject().SetActive(false);
    } else if (arrow) {
        // With 2 arrows and 4 enemies, two clones join the pool under this object. They are
        // switched on explicitly because the template itself may be inactive.
        while (arrows.size() < count) {
            Object& copy = GetWorld().Instantiate(ObjectClone(arrow->GetObject()), &GetObject());
            copy.SetActive(true);
            arrows.push_back(copy.GetComponent<DirectionalArrows>());
        }
    }
    if (finishArrow) finishArrow->GetObject().SetActive(false);
    // The second bound matters when there is no template: the pool may then stay shorter than the
    // list, and the enemies past its end get no arrow.
    for (std::size_t i = 0; i < count && i < arrows.size(); ++i) {
        BaseEnemy* enemy = enemies[i].Get();
        // A skipped entry still uses up its index, so the later enemies keep the arrows at their
        // own positions.
        if (!enemy || !arrows[i]) continue;
        arrows[i]->SetTargetPosition(enemy->GetTransform().Position());
        Subscribe(*enemy);
        EnemiesArrows.emplace_back(enemy, static_cast<int>(i));
    }
}

// Updates bring the same enemies again and again; the lookup keeps each at one kill subscription.
void Arrows::Subscribe(BaseEnemy& enemy) {
    if (std::find(_subscribedEnemies.begin(), _subscribedEnemies.end(), Ref<BaseEnemy>(&enemy)) != _subscribedEnemies.end())
        return;
    enemy.OnKill.Subscribe(this, &Arrows::OnEnemyKilled);
    _subscribedEnemies.emplace_back(&enemy);
}

// Gives -1 for an enemy that was not matched to an arrow at the last update.
int Arrows::IndexOf(const BaseEnemy& enemy) const {
    for (const auto& [entry, index] : EnemiesArrows)
        if (entry.Get() == &enemy) return index;
    return -1;
}

void Arrows::OnEnemyKilled(BaseEnemy& deadEnemy) {
    deadEnemy.OnKill.Unsubscribe(this, &Arrows::OnEnemyKilled);
    std::erase(_subscribedEnemies, Ref<BaseEnemy>(&deadEnemy));
    // The index stays valid after the update that stored it, since this class never shrinks the
    // pool.
    const int index = IndexOf(deadEnemy);
    if (index >= 0 && arrows[static_cast<std::size_t>(index)]) arrows[static_cast<std::size_t>(index)]->GetObject().SetActive(false);
}

// Every start of play shows the key arrow again while a key lies.
void Arrows::SetFloatingKeyPos(const Vec3& position, FloatingKey& key) {
    if (!floatingKey) return;
    floatingKey->GetObject().SetActive(true);
    floatingKey->SetEnabled(true);
    floatingKey->SetTargetPosition(position);
    // The same key is announced again at a later start of play, so the old handler is removed
    // before the new one is added, which leaves one.
    key.onPickUp.Unsubscribe(this, &Arrows::OnKeyPickUp);
    key.onPickUp.Subscribe(this, &Arrows::OnKeyPickUp);
}

void Arrows::OnKeyPickUp(FloatingKey& key) {
    key.onPickUp.Unsubscribe(this, &Arrows::OnKeyPickUp);
    if (!floatingKey) return;
    floatingKey->GetObject().SetActive(false);
    floatingKey->SetEnabled(false);
}

void Arrows::SetFinishPos(const Vec3& position) {
    // Set before the null check, so enemy updates stop even when no finish arrow is assigned.
    setFinish = true;
    if (!finishArrow) return;
    finishArrow->GetObject().SetActive(true);
    finishArrow->SetTargetPosition(position);
}

void Arrows::ActivateCanvas() {
    setFinish = false;
    if (canvas) canvas->SetEnabled(true);
}

void Arrows::DisableCanvas() {
    if (canvas) canvas->SetEnabled(false);
}

} // namespace hf::game
