/*
 * Builds the battle scene in two stages. First the main components are created and the GameManager
 * is pointed at the others; then one builder after another adds its part through the same
 * BattleScene.
 */
#include "scenes/battle/BattleScene.h"

#include "battle/flow/CameraShake.h"
#include "battle/flow/GameManager.h"
#include "battle/gauge/DarkGauge.h"
#include "battle/units/UnitPlayer.h"
#include "enemies/enemy/EnemyManager.h"
#include "interface/hud/UIManager.h"
#include "scenes/Scenes.h"
#include "scenes/Widgets.h"

namespace vorne {
namespace {

// Designated initialisers run in the order written, so this list also fixes the order in which the
// nodes are created.
BattleScene AddMainComponents(Node& root) {
  BattleScene scene{
      .root = root,
      .camera = AddCamera(root),
      .gauge = root.AddChild("DarkGauge").Add<DarkGauge>(),
      .ui = root.AddChild("UIManager").Add<UIManager>(),
      .enemies = root.AddChild("EnemyManager").Add<EnemyManager>(),
      .player = root.AddChild("Player").Add<UnitPlayer>(),
      .game = root.AddChild("GameManager").Add<GameManager>(),
  };
  GameManager& game = scene.game;
  game._camera = &scene.camera;
  game._cameraShakeMgr = &scene.camera.node().Add<CameraShake>();
  // The shake moves the camera's own node, which also carries the CameraShake.
  game._cameraShakeMgr->camTransform = &scene.camera.node();
  game._darkGauge = &scene.gauge;
  game._uiMgr = &scene.ui;
  game._enemyManager = &scene.enemies;
  game._testPlayer = &scene.player;
  game._playerObject = &scene.player.node();
  return scene;
}

}  // namespace

void BuildBattleScene(Node& root) {
  // Holds only references, so it may go when this function returns; the nodes stay under the root.
  BattleScene scene = AddMainComponents(root);
  BuildScenery(scene);
  BuildPlayer(scene);
  BuildEnemies(scene);
  BuildBoss(scene);
  BuildHud(scene);
  BuildTutorial(scene);
  BuildDrains(scene);
  BuildResult(scene);
  scene.game.node().Add<GameManager::Starter>();
}

}  // namespace vorne
