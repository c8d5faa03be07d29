#pragma once

#include <string_view>

namespace vorne {

class Camera;
class DarkGauge;
class EnemyManager;
class GameManager;
class Node;
class UIManager;
class UnitPlayer;

/// The line that the figures stand on, in units.
inline constexpr float kGroundY = -1.7f;

/// The tutorial's "Now!" beats in this rig, and even at the height of its beat keeps this far from the
/// screen's edge, in design pixels.
inline constexpr std::string_view kNowRig = "tutorial_now";
inline constexpr float kNowMargin = 24;

/// The battle's main components, each on a top-level node of its own at the origin, for the builders to fill
/// in. `game` already refers to the others, and its `_playerObject` is the player's node.
///
/// Creation and start steps run in the order below, and then those of whatever the builders add. The run
/// itself begins after them all, from a GameManager::Starter that is added last.
struct BattleScene {
  Node& root;
  Camera& camera;
  DarkGauge& gauge;
  UIManager& ui;
  EnemyManager& enemies;
  UnitPlayer& player;
  GameManager& game;
};

// The parts of the scene, in the order in which they are built. Each sets the fields that refer to what it
// makes.
/// Sky, ground, weather, and `game._boss2EFrogffect`.
void BuildScenery(BattleScene& scene);
void BuildPlayer(BattleScene& scene);
void BuildEnemies(BattleScene& scene);
void BuildBoss(BattleScene& scene);
void BuildHud(BattleScene& scene);
void BuildTutorial(BattleScene& scene);
/// The pools of soul orbs and coins.
void BuildDrains(BattleScene& scene);
void BuildResult(BattleScene& scene);

}  // namespace vorne
