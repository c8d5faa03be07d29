/*
 * Turns the words after `stage` into actions that set up the running game directly. Words are
 * taken and numbers parsed while the line is read, so a missing or malformed one fails there; the
 * returned action touches the game only when it runs, and a battle has to exist by then, not
 * before. What stages kills, enemies or the boss first swaps the summoning routine for an idle
 * one, so that nothing else joins the scene.
 */
#include "playtest/Staging.h"

#include <algorithm>

#include "battle/flow/GameManager.h"
#include "battle/gauge/DarkGauge.h"
#include "battle/scenery/BackgroundChanger.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/enemy/CBaseEmemy.h"
#include "enemies/enemy/EnemyManager.h"
#include "foundation/SceneIndex.h"
#include "foundation/data/DataManager.h"
#include "foundation/popup/PopupManager.h"
#include "interface/skipmap/SkipController.h"
#include "playtest/Driver.h"
#include "scenes/skipmap/SkipMap.h"

namespace vorne::playtest {
namespace {

GameManager& Run() {
  if (!GameManager::Instance()) throw std::runtime_error("that can only be staged in a battle");
  return Game();
}

// Yields every frame without end, so the routine that takes the summoner's place neither summons
// nor finishes.
Routine SummonNothing() {
  for (;;) co_await NextFrame{};
}

/// Until the next wave, nothing comes but what is staged.
EnemyManager& StopSummons() {
  EnemyManager& enemies = *Run()._enemyManager;
  enemies._summonEnemyRutine.Stop();
  enemies._summonEnemyRutine = SummonNothing();
  return enemies;
}

// Only ever raises the score. From 3 to 10 it sets 4, 5 and so on up to 10, so that no count is
// jumped over; a score that is already higher stays as it is.
void CountKillsUpTo(int kills) {
  GameManager& run = Run();
  const E::GAMESTATE state = run._gameState();
  // In a skip, waves pass without a jump.
  run._gameState(E::GAMESTATE::SKIP);
  while (run.GameScore() < kills) run.GameScore(run.GameScore() + 1);
  run._gameState(state);
  // Brought level with the kills even if the loop above had nothing to add.
  StopSummons()._summonCount = kills;
  BackgroundChanger::Instance()->ImageChange(BackgroundChanger::kCurrentTheme);
}

void Summon(const std::string& type) {
  EnemyManager& enemies = StopSummons();
  const auto& records = Data()._enemyData;
  // The first match in the table's order wins, so a short prefix that fits several types picks the
  // earliest of them.
  const auto record =
      std::ranges::find_if(records, [&](const auto& row) { return row.first.starts_with("MON_" + type); });
  if (record == records.end()) throw std::runtime_error("no enemy's type begins with MON_" + type);
  // The number of living enemies is the next place: with two alive the new one gets 2. Since each
  // joins the live list below, the types of one line take successive places.
  const int place = static_cast<int>(enemies._enemyLive.size());
  if (place == EnemyManager::kPlaces) throw std::runtime_error("there is no room for " + type);

  CBaseEmemy* enemy = enemies._enemyDead.front();
  enemy->EnemySummon(record->second, place, 1);
  std::erase(enemies._enemyDead, enemy);
  enemies._enemyLive.push_back(enemy);
  ++enemies._summonCount;
}

// Both values are set, so everyone is at full health whatever the points. The boss is included,
// whether or not it has appeared; enemies summoned later are not.
void SetHealth(float points) {
  const EnemyManager& enemies = *Run()._enemyManager;
  for (CBaseEmemy* enemy : enemies._enemyLive) enemy->_hp = enemy->_maxHP = points;
  enemies._bossEnemy->_hp = enemies._bossEnemy->_maxHP = points;
}

Action ReadEnemies(Words& words) {
  // The first Take stands outside the loop so that a line without any type is an error. The rest
  // of the line is then all types.
  std::vector<std::string> types{words.Take("the enemy's type")};
  while (!words.Empty()) types.push_back(words.Take("the enemy's type"));
  return [=](Trip&) { std::ranges::for_each(types, Summon); };
}

}  // namespace

// A failed Accept leaves the word where it is, so each test sees the same one, and an empty line
// falls through to the exception.
Action ReadStage(Words& words) {
  if (words.Accept("ending")) return [](Trip& trip) { trip.driver.world().LoadScene(kEndingScene); };
  if (words.Accept("older-skip-prompt"))
    return [](Trip& trip) { BuildOlderSkipPrompt(trip.driver.world().root()).Init({}); };
  if (words.Accept("popup"))
    return [key = words.Take("the popup's key")](Trip&) { Popups().ActivePopup(key); };
  if (words.Accept("kills"))
    return [kills = Parse<int>(words.Take("the kills"))](Trip&) { CountKillsUpTo(kills); };
  if (words.Accept("enemies")) return ReadEnemies(words);
  if (words.Accept("boss")) {
    return [](Trip&) {
      EnemyManager& enemies = StopSummons();
      enemies.StartRoutine(enemies.BossAppear());
    };
  }
  if (words.Accept("health"))
    return [points = Parse<float>(words.Take("the hit points"))](Trip&) { SetHealth(points); };
  if (words.Accept("gauge"))
    return
        [points = Parse<float>(words.Take("the points"))](Trip&) { Run()._darkGauge->_currentCP = points; };
  throw std::runtime_error(
      "what can be staged is ending, older-skip-prompt, popup, kills, enemies, boss, health and gauge");
}

}  // namespace vorne::playtest
