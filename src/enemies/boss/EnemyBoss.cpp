/*
 * Dresses the single boss node as the body that the wave calls for, keeps its hit-point bar by its
 * head and settles its death. EnemySummon clears what the previous body left behind before it
 * applies the new record, and the node's name, set there, decides which defence goes up. UnitDead
 * records the clear, counts the kill and then puts away whatever the fight still shows.
 */
#include "enemies/boss/EnemyBoss.h"

#include <fmt/core.h>

#include "battle/flow/GameManager.h"
#include "enemies/enemy/EnemyHP.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "foundation/data/DataManager.h"
#include "foundation/services/TrackingManager.h"
#include "progression/achievement/AchievemantManager.h"

namespace vorne {
namespace {

constexpr int kBossesPerTier = 4;
constexpr Vec2 kBarAtSummon{0, 1};
/// Any higher, and the bar would slip under the dark gauge.
constexpr float kBarCeiling = 2.55f;

}  // namespace

// The division drops the remainder: waves 0 to 3 are tier 0, wave 4 starts tier 1, and wave 16
// gives 4, which is past the last tier name.
int EnemyBoss::Tier() { return Game()._gameWave / kBossesPerTier; }

void EnemyBoss::EnemySummon(const EnemyData& enemyData, int /*area*/, float mult, bool isLastBoss) {
  // The same node serves every summon, so routines of the previous body must end before the state
  // they work on is reset.
  StopAllRoutines();
  _notReady = true;
  ResetDefences();
  PutAwayAttacks();
  for (Node* prop : {_boss3Portal, _boss3DeadEffect, _boss4GroundEffect}) prop->SetActive(false);
  _emTest->_pendantAnimationFlag = false;
  // Set before the IsNamed tests below, which read the node's name and not the record.
  node().name = enemyData._name;
  HideBarsAndMarkers();

  const int theme = Game().GetStageTheme();
  if (isLastBoss && IsNamed("ELISE")) {
    // The new name contains none of the MON_BOSS names tested below, so Baal skips those branches.
    // UnitSkillDamaged later knows him by it.
    node().name = kLastBossName;
    Game().IsLastBoss(true);
    TakeBody(kBaal);
  } else {
    TakeBody(theme);
  }
  if (IsNamed("MON_BOSS1")) {
    _stunObj = _stuns.at(theme);
  } else if (IsNamed("MON_BOSS2")) {
    _stunObj = _stuns.at(theme);
    RaiseShield();
  } else if (IsNamed("MON_BOSS3")) {
    RaiseGhosts();
  } else if (IsNamed("MON_BOSS4")) {
    PrepareHellFire();
    // The gunner does not jump on until he has had the pendant's piece.
    _emTest->_pendantAnimationFlag = true;
  }
  _hpSlider->node().SetActive(false);

  TakeRecord(enemyData, mult);
  _collider->enabled = false;
  _aiUpdateRutine = AIUpdate();
  Tint(kWhite);
  // Needs the head that TakeBody has just chosen.
  _hpSlider->node().SetWorldPosition(Head() + kBarAtSummon);
  _animator->SetTrigger("Appear");
}

// The body, its head and its bar offset share one index, so the three lists must keep the order of
// BodyIndex. The renderer list is rebuilt for the new figure and takes only renderers with "Boss"
// in their name.
void EnemyBoss::TakeBody(int index) {
  ShowBody(index);
  _bossHead = _bossHeads.at(index);
  _barFromHead = _barsFromHead.at(index);
  _meshRenderer.clear();
  for (Renderer& renderer : _animator->node().Get<Figure>()->renderers()) {
    if (renderer.name.find("Boss") != std::string::npos) _meshRenderer.push_back(&renderer);
  }
}

void EnemyBoss::HideBodies() {
  for (Node* body : _monsters) body->SetActive(false);
}

void EnemyBoss::PlaceHpBar() {
  const Vec2 place = Head() + _barFromHead;
  // Only the height is capped: a head at 2 with an offset of 0.8 would put the bar at 2.8, and it
  // stays at 2.55 while x still follows the head.
  _hpSlider->node().SetWorldPosition({place.x, std::min(place.y, kBarCeiling)});
}

// Ends at once if it is started while _notReady still holds, so that flag has to be cleared first.
Routine EnemyBoss::DisplayHpBar() {
  while (!_notReady && _live) {
    PlaceHpBar();
    // After the clips have moved the head, so that a swoop cannot carry the crown into the bars.
    co_await EndOfFrame{};
  }
}

void EnemyBoss::UnitDead() {
  CheckAchieve();
  TrackingManager::TrackStageComplete(Game()._gameStage, Data()._weaponData.at(Data().GetUserItemID())._id);
  CountKill();
  Die();
  _hellFireRutine.Stop();
  HideHellFire();
  PutAwayAttacks();
}

void EnemyBoss::CountKill() {
  // The kill that ends the story is Baal's: the last Pluton only opens the way to him.
  if (Game().GameScore() == kEndingScore - 1) {
    // Pluton's death leaves the score one short, so Baal's death meets the same test and is the
    // one that completes it.
    if (IsBodyShown(kPluton) || !IsBodyShown(kBaal)) return;
    AchievemantManager::Instance()->CheckBoss();
  }
  Game().IncreaseGameScore(1);
}

void EnemyBoss::CheckAchieve() {
  constexpr const char* kTierNames[kBossTiers] = {"Normal", "Hard", "Expert", "Hell"};
  constexpr E::ACHIEVEMANT kKinds[kBossesPerTier] = {E::ACHIEVEMANT::KILLCOUNTA, E::ACHIEVEMANT::KILLCOUNTB,
                                                     E::ACHIEVEMANT::KILLCOUNTC, E::ACHIEVEMANT::KILLCOUNTD};
  const int theme = Game().GetStageTheme();
  const int tier = Tier();
  // Keeps both indices inside the name tables.
  if (theme < 0 || theme >= kBossesPerTier || tier >= kBossTiers) return;

  Preferences& preferences = Platform::Get().Prefs();
  const auto keyOf = [&](int each) { return fmt::format("Boss{}{}", theme + 1, kTierNames[each]); };
  // Every lower tier must be saved as 1, and this one and those above as 0. For theme 1 at tier 2,
  // Boss2Normal and Boss2Hard must be set and Boss2Expert and Boss2Hell clear; then Boss2Expert is
  // saved and KILLCOUNTB reported. A repeated clear stops at its own key.
  for (int each = 0; each < kBossTiers; ++each) {
    if (preferences.GetInt(keyOf(each)) != (each < tier ? 1 : 0)) return;
  }
  preferences.SetInt(keyOf(tier), 1);
  AchievemantManager::Instance()->CheckArchievemant(kKinds[theme], 1);
}

}  // namespace vorne
