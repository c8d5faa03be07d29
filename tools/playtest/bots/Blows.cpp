/*
 * Gathers the blows under way from the game's own state: strike events still to come in the clips
 * of living enemies and the boss, and projectiles among the direct children of the battle's node.
 * Nothing is kept between calls, so a blow is recognised again only by its id. The list is not
 * sorted by time.
 */
#include "playtest/bots/Blows.h"

#include "battle/flow/GameManager.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/enemy/CBaseEmemy.h"
#include "enemies/enemy/EnemyManager.h"
#include "enemies/projectiles/DarkballBezier.h"
#include "enemies/projectiles/FireballAttack.h"
#include "engine/animation/Animator.h"

namespace vorne::playtest {
namespace {

// An event that is not named here is no blow to AddSwings.
constexpr std::string_view kStrikes[] = {"EventAttackActive",    "AttackActive",
                                         "EventBoss3Attack1",    "EventBoss4Attack1",
                                         "EventBoss4Attack2",    "EventBoss4Attack3",
                                         "EventBoss4Attack4",    "EventLastBossAttack1",
                                         "EventLastBossAttack2", "EventLastBossAttack3",
                                         "EventLastBossAttack4", "EventLastBossAttack5",
                                         "EventLastBossAttack6", "EventLastBossAttack7Effect"};

void AddSwings(const EnemyUnit& unit, std::vector<Blow>& blows) {
  const Animator::PlayedClip* clip = unit._live ? unit._animator->CurrentClip() : nullptr;
  if (!clip) return;
  for (int i = 0; i < std::ssize(clip->events); ++i) {
    // Clip time becomes game time through the animator's speed: an event at 1.2 with the clip at
    // 0.6 and a speed of 1.5 lands in 0.4 s. The event's index goes into the id, which keeps
    // several strikes of one clip apart.
    const float ahead = clip->events[i].time - unit._animator->StateTime();
    if (ahead > 0 && IsStrike(clip->events[i].name))
      blows.push_back({{&unit, i}, ahead / unit._animator->speed});
  }
}

template <class Projectile>
void AddFlight(const Node& node, std::vector<Blow>& blows) {
  // A child without this component adds nothing, so each can be tried for both kinds.
  const Projectile* projectile = node.IsActive() ? node.Get<Projectile>() : nullptr;
  if (projectile && projectile->TimeToStrike() > 0)
    blows.push_back({{projectile, 0}, projectile->TimeToStrike()});
}

}  // namespace

bool IsStrike(std::string_view event) { return std::ranges::find(kStrikes, event) != std::end(kStrikes); }

std::vector<Blow> BlowsInSight() {
  std::vector<Blow> blows;
  const EnemyManager& enemies = *Game()._enemyManager;
  for (const CBaseEmemy* enemy : enemies._enemyLive) AddSwings(*enemy, blows);
  // The boss is always passed on; the `_live` test in AddSwings leaves it out while it is not
  // there.
  AddSwings(*enemies._bossEnemy, blows);
  for (const auto& thrown : Game().node().children()) {
    AddFlight<FireballAttack>(*thrown, blows);
    AddFlight<DarkballBezier>(*thrown, blows);
  }
  return blows;
}

}  // namespace vorne::playtest
