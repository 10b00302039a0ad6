#pragma once
// The level-complete screen. When the door accepts the player (AnalyticsFix, while the
// screen is still hidden) it pays the level's reward and advances the stored level, once
// per level: the guard is cleared by the next refresh or restart. Its labels show the
// tallies that were paid (a limb swung into an enemy after the finish counts for
// nothing), or the level's tallies as they stand when nothing was paid. Next asks to continue.
#include <optional>

#include "game/UI/BaseScreen.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace hf::game {

class WinScreen : public BaseScreen {
public:
    Ref<Label> killsTMP;
    Ref<Label> killsRewardTMP;
    Ref<Label> headshotsTMP;
    Ref<Label> headshotsRewardTMP;
    Ref<Label> bossesTMP;
    Ref<Label> bossesRewardTMP;
    Ref<Label> totalRewardTMP;
    Ref<Button> nextButton;

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Binder<WinScreen>& binder);

protected:
    void Show() override;

private:
    struct Tallies {
        int kills = 0, killsReward = 0, headshots = 0, headshotsReward = 0, bosses = 0, bossesReward = 0;
    };
    static Tallies LevelTallies();
    static int Reward(const Tallies& tallies);

    void IncreaseLevelAndAddCurrency();
    void MoneyGlitchFix();
    void OnNextClick();

    std::optional<Tallies> _paid;  // what the level paid, once per level; cleared by refresh and restart
    Subscriptions _subscriptions;
};

} // namespace hf::game
