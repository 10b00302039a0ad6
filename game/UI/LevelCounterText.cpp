/*
 * Rewrites the level label whenever a level starts, reading the number from the stored values, not
 * from the level passed in.
 */
#include "game/UI/LevelCounterText.h"

#include "game/GameEvents.h"
#include "game/Data/GameValues.h"

namespace hf::game {

void LevelCounterText::DescribeFields(Binder<LevelCounterText>& binder) {
    binder.Field("preText", &LevelCounterText::preText).Field("levelText", &LevelCounterText::levelText);
}

void LevelCounterText::OnEnable() { _subscriptions.Add(GameEvents::StartLevel, this, &LevelCounterText::LevelChanged); }

void LevelCounterText::OnDisable() { _subscriptions.Clear(); }

void LevelCounterText::LevelChanged(const LevelConfig&) {
    // The stored level counts from 0: a prefix "Level " and a stored 4 give "Level 5".
    if (levelText) levelText->text = preText + std::to_string(GameValues::GetCurrentLevel() + 1);
}

} // namespace hf::game
