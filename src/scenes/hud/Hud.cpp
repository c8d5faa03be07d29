/*
 * Calls the builders of the battle's HUD in order. Parts under `hud` share one CanvasGroup, which
 * the game keeps; labels, balloons, covers, stage card and pause panel are built apart from it.
 */
#include "battle/flow/GameManager.h"
#include "scenes/Widgets.h"
#include "scenes/hud/HudParts.h"

namespace vorne {

void BuildHud(BattleScene& scene) {
  BuildSkipEffects(scene);
  BuildDamageLabels(scene);
  BuildBalloons(scene);
  BuildScreenCovers(scene);

  Node& hud = AddCanvas(scene.root, "Hud", Canvas::Kind::Screen, Layer::UI);
  scene.game._uiObject = &hud.Add<CanvasGroup>();
  BuildDarkGauge(scene, hud);
  BuildGoldCounter(scene, hud);
  BuildKillCounter(scene, hud);
  BuildSpeechBubble(scene, hud);
  BuildControls(scene, hud);

  BuildStageCard(scene);
  BuildPausePanel(scene);
}

}  // namespace vorne
