/*
 * Times how long each suspicious condition has held without a break, and throws once one outlasts
 * its limit. A look every few steps tests the conditions of the screen and, in an unpaused battle,
 * those of the run, the enemies and the gunner. They all feed one method, which keeps a running
 * time for each pair of name and subject and starts it afresh when the condition fails or its
 * detail changes.
 */
#include "playtest/bots/StallWatch.h"

#include <fmt/core.h>

#include <utility>

#include "battle/flow/GameManager.h"
#include "battle/units/UnitPlayer.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/enemy/CBaseEmemy.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/SceneIndex.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"

namespace vorne::playtest {
namespace {

using State = E::GAMESTATE;

constexpr int kStepsBetweenLooks = 6;
/// Asking what can be pressed is slow, and the answer changes seldom.
constexpr int kStepsBetweenScreenLooks = 300;

}  // namespace

void StallWatch::Look() {
  if (++_steps % kStepsBetweenLooks != 0) return;
  const World& world = _driver.world();
  // Subjects are told apart by address, and a new scene may put another unit at an old one, so no
  // time is carried over a load.
  if (std::exchange(_sceneLoads, world.SceneLoads()) != world.SceneLoads()) _spells.clear();

  const bool wasDead = _spells[{"a screen with nothing to press", nullptr}].seconds > 0;
  // Between the slow looks the last answer stands, read back from whether its spell has any time
  // on it. This line is reached only on multiples of 6 steps, so the longer interval must be a
  // multiple of 6 too: 300 makes it every 50th look.
  const bool isDead = _steps % kStepsBetweenScreenLooks == 0 ? ReachableButtons().empty() : wasDead;
  Check("a screen with nothing to press", nullptr, isDead, 60);
  Check("the launch screen", nullptr, world.SceneIndex() == kLaunchScene, 10);
  Check("time standing still outside the battle", nullptr, !GameManager::Instance() && Time::Scale() < 1, 1);
  // During a pause the battle's spells neither grow nor start afresh; they go on from where they
  // were.
  if (GameManager::Instance() && !Game()._testPaused) CheckBattle();
}

void StallWatch::CheckBattle() {
  const GameManager& game = Game();
  const UnitPlayer& player = *game._testPlayer;
  const EnemyManager& enemies = *game._enemyManager;
  const State state = game._gameState();
  const bool playing = state == State::PLAY;
  // These wait for the player.
  const bool waiting =
      (state == State::READY && game._gameReady) || state == State::TUTORIAL || state == State::OVER;

  const auto checkUnit = [&](const EnemyUnit& unit, bool hasSequence) {
    const bool fighting = playing && unit._live;
    // The AI state is the detail, so an enemy that keeps moving from state to state never reaches
    // the limit, however long it lives.
    Check("an enemy's sequence", &unit, fighting && hasSequence, 15, unit._aiState);
    Check("an enemy's hit-stop", &unit, fighting && unit._animator->IsFrozen(), 5);
  };
  checkUnit(*enemies._bossEnemy, true);
  for (const CBaseEmemy* enemy : enemies._enemyLive) checkUnit(*enemy, !enemy->_isTutorialMob);

  // After the last kill the statue's release plays out, on an empty field.
  const bool fieldIsEmpty = enemies._enemyLive.empty() && !enemies._bossEnemy->_live;
  // A smaller orthographic size shows less of the scene, so below the wide size the camera is
  // zoomed in.
  const bool closedIn = game._camera->orthographicSize < Camera::kWideSize;
  Check("the run's state", nullptr, !playing && !waiting, 30, E::Index(state));
  Check("an empty field", nullptr, playing && fieldIsEmpty, 20);
  Check("slow motion", nullptr, Time::Scale() < 1 && state != State::TUTORIAL, 6);
  Check("a hidden HUD", nullptr, playing && game._uiObject->alpha() < 1, 1);
  Check("a close-up", nullptr, (playing || game.IsGameResultActive()) && closedIn, 2);
  Check("the gunner's hit-stop", nullptr, player._animator->IsFrozen(), 5);
  Check("the gunner's hit reaction", nullptr, playing && player.IsDamaged() && !player._isGuardMode, 6);
  Check("the gunner's skill shot", nullptr, playing && player.IsNoDamageMode(), 8);
}

void StallWatch::Check(std::string_view name, const void* subject, bool holds, double limit, int what) {
  // The key holds a view of the name, not a copy, so names must outlive the map, as string
  // literals do.
  Spell& spell = _spells[{name, subject}];
  // Setting only the detail puts the seconds back to 0. With a limit of 15, a unit that spent 14
  // seconds in state 2 and is now in state 3 has the full 15 ahead of it again.
  if (!holds || spell.what != what) spell = {what};
  if (holds) spell.seconds += kStepsBetweenLooks * kStepSeconds;
  if (spell.seconds <= limit) return;

  const std::string where =
      GameManager::Instance()
          ? fmt::format(", at {} kills in state {}", Game().GameScore(), E::Index(Game()._gameState()))
          : "";
  throw Stall(fmt::format("{} has lasted {} s ({:.1f} s in{})", name, limit, _driver.Seconds(), where));
}

}  // namespace vorne::playtest
