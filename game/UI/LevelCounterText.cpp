#include "UI/LevelCounterText.h"

#include "GameEvents.h"
#include "GameValues.h"

namespace hf::game {

HF_COMPONENT(LevelCounterText) {
    binder.Field("preText", &LevelCounterText::preText).Field("levelText", &LevelCounterText::levelText);
}

void LevelCounterText::OnEnable() { GameEvents::StartLevel.Subscribe(this, &LevelCounterText::LevelChanged); }

void LevelCounterText::OnDisable() { GameEvents::StartLevel.Unsubscribe(this, &LevelCounterText::LevelChanged); }

void LevelCounterText::LevelChanged(const LevelConfig&) {
    if (levelText) levelText->text = preText + std::to_string(GameValues::GetCurrentLevel() + 1);
}

} // namespace hf::game
