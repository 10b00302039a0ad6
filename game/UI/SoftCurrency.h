#pragma once
// The wallet counter, and the one handler of AddSoftCurrency and DecreaseSoftCurrency:
// it applies each change to the store (in memory; saves happen elsewhere) and counts
// the shown number from the old balance to the new one. The count runs on game time
// and reaches its target after 1 s (the factor is the elapsed time itself, clamped
// to 1), then holds it until the routine ends at 2 s. A change while a count runs
// starts a new count from the store's balance. The label's font is the outlined one
// during play and the plain one after a win or a failure.
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Label.h"

namespace hf {
class Font;
}

namespace hf::game {

class SoftCurrency : public Component {
public:
    static void DescribeFields(Binder<SoftCurrency>& binder);
    static constexpr float CountSeconds = 2.0f;

    static Ref<SoftCurrency> Instance() { return _instance; }

    Ref<Label> textTMP;
    std::shared_ptr<Font> withOutline;     // while a level is played
    std::shared_ptr<Font> withoutOutline;  // after a win or a failure

    void AddCurrency(int amount);
    void DecreaseCurrency(int amount);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void RefreshText(int start);
    Routine CurrencyAnimation(int start, int target, float duration);
    void Show(int value);
    void EnableCurrencyOutline();
    void DisableCurrencyOutline();

    static inline Ref<SoftCurrency> _instance;

    RoutineHandle coroutine;
    Subscriptions _subscriptions;
};

} // namespace hf::game
