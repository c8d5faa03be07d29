#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "battle/flow/GameManager.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/enemy/CBaseEmemy.h"
#include "enemies/enemy/EnemyHP.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/animation/Animator.h"
#include "foundation/data/DataManager.h"
#include "support/GameFixture.h"

namespace vorne {

/// A battle in play, in which nothing is summoned but what the test asks for.
class FieldFixture : public GameFixture {
 protected:
  /// Starts a run that has `kills` behind it.
  void StartAt(int kills) {
    _setup.profile = playtest::Profile::Starter;
    LaunchToTitle();
    PinTuning();
    LoadScene(kBattleScene);
    Await([] { return Game()._gameReady; });
    // Declines the skip.
    game().TapKey(Key::Escape);
    Await([] { return Game()._gameState() == E::GAMESTATE::PLAY; });
    Manager()._summonEnemyRutine = {};

    Game()._gameState(E::GAMESTATE::SKIP);
    for (int i = 0; i < kills; ++i) Game().IncreaseGameScore(1);
    Manager()._summonCount = kills;
    Game()._gameState(E::GAMESTATE::PLAY);
  }

  static EnemyManager& Manager() { return *Game()._enemyManager; }
  static EnemyBoss& Boss() { return *Manager()._bossEnemy; }

  /// Puts a harmless enemy of 100 hit points in the next place.
  static CBaseEmemy& Summon(const std::string& type, std::vector<Sequence> steps = {{"Idle", 99}}) {
    EnemyData record;
    record._name = type;
    record._direction = E::DIRECTION::LEFT;
    record._hp = 100;
    record._minGold = 3;
    record._maxGold = 6;
    record._aiSeq = "TEST";
    Data()._enemySeqData["TEST"]._seq = std::move(steps);

    CBaseEmemy& enemy = *Manager()._enemyDead.front();
    enemy.EnemySummon(record, static_cast<int>(Manager()._enemyLive.size()), 1);
    std::erase(Manager()._enemyDead, &enemy);
    Manager()._enemyLive.push_back(&enemy);
    return enemy;
  }

  /// Calls a wave's boss, who does no damage, and leaves him at the start of his entrance.
  EnemyBoss& CallBoss(int wave) {
    StartAt((wave + 1) * kKillsPerWave - 1);
    for (auto& [key, record] : Data()._enemyData) record._attack = 0;
    Manager().StartRoutine(Manager().BossAppear());
    return Boss();
  }

  EnemyBoss& FightBoss(int wave) {
    CallBoss(wave);
    Await([] { return !Boss()._notReady; });
    return Boss();
  }

  /// Throws if it does not come true in time.
  void Await(const std::function<bool()>& done, double limit = 30) {
    if (!game().WaitUntil(done, limit)) throw std::runtime_error("what the test waits for did not happen");
  }

 private:
  /// The numbers that these tests count on, whatever the tables say. The gauge stands still, so that only a
  /// test ends the run.
  static void PinTuning() {
    for (StageData& stage : Data()._stageData) {
      stage._secondCP = 0;
      stage._enemyRegenCoolTime = 2;
    }
    GameSettings& settings = Data()._gameSettings;
    settings._enemyGuardDmgRate = 0.3f;
    std::ranges::fill(settings._secretHp, 2);
    std::ranges::fill(settings._hellfireHP, 500);
    std::ranges::fill(settings._hellfireHPSecRegen, 65);
    for (auto* seconds :
         {&settings._secretReviveSec, &settings._ghostReviveSec, &settings._hellfireReviveSec}) {
      std::ranges::fill(*seconds, 3);
    }
  }
};

}  // namespace vorne
