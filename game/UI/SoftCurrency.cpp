/*
 * Turns currency events into a new balance and a counting label. Each event first starts a count
 * through RefreshText and then changes the balance in GameValues. All counts share one routine
 * handle, so a new one replaces the old. Win, fail, refresh and start events only swap the label's
 * font.
 */
#include "game/UI/SoftCurrency.h"

#include <algorithm>
#include <cmath>

#include "game/GameEvents.h"
#include "game/GameValues.h"
#include "engine/core/Time.h"
#include "engine/ui/Font.h"

namespace hf::game {

void SoftCurrency::DescribeFields(Binder<SoftCurrency>& binder) {
    binder.Field("textTMP", &SoftCurrency::textTMP)
        .Field("withOutline", &SoftCurrency::withOutline)
        .Field("withoutOutline", &SoftCurrency::withoutOutline);
}

void SoftCurrency::Awake() { _instance = this; }

void SoftCurrency::OnEnable() {
    // The events are heard only while the component is enabled; a change raised while it is
    // disabled reaches neither the label nor the balance.
    _subscriptions.Add(GameEvents::AddSoftCurrency, this, &SoftCurrency::AddCurrency);
    _subscriptions.Add(GameEvents::DecreaseSoftCurrency, this, &SoftCurrency::DecreaseCurrency);
    _subscriptions.Add(GameEvents::Win, this, &SoftCurrency::DisableCurrencyOutline);
    _subscriptions.Add(GameEvents::Fail, this, &SoftCurrency::DisableCurrencyOutline);
    _subscriptions.Add(GameEvents::RefreshLevel, this, &SoftCurrency::EnableCurrencyOutline);
    _subscriptions.Add(GameEvents::StartGame, this, &SoftCurrency::EnableCurrencyOutline);
}

void SoftCurrency::OnDisable() { _subscriptions.Clear(); }

void SoftCurrency::Start() { Show(GameValues::GetCurrency()); }

void SoftCurrency::AddCurrency(int amount) {
    // Must come before the balance changes. With 100 stored and 50 added the count runs from 100
    // to 150; in the other order it would run from 150 to 200.
    RefreshText(amount);
    GameValues::AddCurrency(amount);
}

void SoftCurrency::DecreaseCurrency(int amount) {
    RefreshText(-amount);
    GameValues::DecreaseCurrency(amount);
}

// The start is read before the store applies the change; the first step shows it at once.
void SoftCurrency::RefreshText(int change) {
    // Two running counts would both write the label each frame. The new count starts at the stored
    // balance, not at the number on show: if 100 is counting to 150 and 10 more arrives, the label
    // jumps to 150 and goes on to 160.
    if (coroutine) StopRoutine(coroutine);
    coroutine = StartRoutine(CurrencyAnimation(GameValues::GetCurrency(), change, CountSeconds));
}

Routine SoftCurrency::CurrencyAnimation(int start, int change, float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        const float t = std::clamp(elapsed, 0.0f, 1.0f);
        const float from = static_cast<float>(start);
        const float value = from + (static_cast<float>(start + change) - from) * t;
        // From 100 with a change of 50, t = 0.25 gives 112.5 and shows 112, while t = 0.75 gives
        // 137.5 and shows 138.
        Show(static_cast<int>(std::nearbyint(value)));  // halfway goes to the even neighbour
        elapsed += GetTime().deltaTime;
        co_await NextFrame();
    }
    // The last value is written from the integers, since a float holds whole numbers exactly only
    // up to 16,777,216.
    Show(start + change);
}

void SoftCurrency::Show(int value) {
    if (textTMP) textTMP->text = std::to_string(value);
}

void SoftCurrency::EnableCurrencyOutline() {
    if (textTMP && withOutline) textTMP->font = withOutline;
}

void SoftCurrency::DisableCurrencyOutline() {
    if (textTMP && withoutOutline) textTMP->font = withoutOutline;
}

} // namespace hf::game
