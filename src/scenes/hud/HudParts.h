#pragma once

#include "scenes/battle/BattleScene.h"

// The parts of BuildHud. `hud` is the canvas that a boss's close-up hides.
namespace vorne {

// Controls.cpp
void BuildControls(BattleScene& scene, Node& hud);
void BuildPausePanel(BattleScene& scene);

// Readouts.cpp
void BuildDarkGauge(BattleScene& scene, Node& hud);
void BuildGoldCounter(BattleScene& scene, Node& hud);
void BuildKillCounter(BattleScene& scene, Node& hud);
void BuildDamageLabels(BattleScene& scene);

// Speech.cpp
void BuildSpeechBubble(BattleScene& scene, Node& hud);
void BuildBalloons(BattleScene& scene);
void BuildStageCard(BattleScene& scene);

// Overlays.cpp
void BuildSkipEffects(BattleScene& scene);
/// The pendant's backdrop, the wall between waves, the hit flash and the fade to the ending.
void BuildScreenCovers(BattleScene& scene);

}  // namespace vorne
