#include "game/UI/SoftCurrency.h"

#include <algorithm>
#include <cmath>

#include "game/GameEvents.h"
#include "game/Data/GameValues.h"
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
    const int start = GameValues::GetCurrency();
    GameValues::AddCurrency(amount);
    RefreshText(start);
}

void SoftCurrency::DecreaseCurrency(int amount) {
    const int start = GameValues::GetCurrency();
    GameValues::DecreaseCurrency(amount);
    RefreshText(start);
}

// Counts from the balance before the change to the one the store holds after it, so the
// shown number is never one the wallet cannot hold (a refused price, a capped reward);
// the first step shows the start at once.
void SoftCurrency::RefreshText(int start) {
    if (coroutine) StopRoutine(coroutine);
    coroutine = StartRoutine(CurrencyAnimation(start, GameValues::GetCurrency(), CountSeconds));
}

Routine SoftCurrency::CurrencyAnimation(int start, int target, float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        const float t = std::clamp(elapsed, 0.0f, 1.0f);
        const float from = static_cast<float>(start);
        const float value = from + (static_cast<float>(target) - from) * t;
        // Halfway goes to the even neighbour; near the int limits a float rounds past them.
        Show(PlayerData::ClampedSum(static_cast<long long>(std::nearbyint(static_cast<double>(value))), 0));
        elapsed += GetTime().deltaTime;
        co_await NextFrame();
    }
    Show(target);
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
