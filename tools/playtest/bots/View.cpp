#include "playtest/bots/View.h"

#include <array>
#include <utility>

#include "battle/flow/GameManager.h"
#include "battle/units/UnitPlayer.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/enemy/CBaseEmemy.h"
#include "enemies/enemy/EnemyManager.h"
#include "enemies/projectiles/DarkballBezier.h"
#include "enemies/projectiles/FireballAttack.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "interface/hud/UIManager.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"

namespace vorne::playtest {
namespace {

template <class Nodes>
bool AnyVisible(const Nodes& nodes) {
  return std::ranges::any_of(nodes, [](const Node* node) { return node && IsVisible(*node); });
}

void See(const EnemyUnit& unit, bool notice, std::vector<Figure>& figures) {
  const Animator* animator = unit._live ? unit._animator : nullptr;
  if (!animator || animator->StateLength() <= 0 || !IsVisible(animator->node())) return;
  figures.push_back({.id = &unit,
                     .look = &animator->rig(),
                     .clip = std::string(animator->StateName()),
                     .progress = animator->StateTime() / animator->StateLength(),
                     .notice = notice});
}

std::string LookOf(const FireballAttack& thrown) {
  if (thrown._isBat) return "bat";
  if (thrown._isBigEnergyBeam) return "big beam";
  if (thrown._isEnergyBeam) return "beam";
  if (thrown._isDarkball) return "dark ball";
  if (thrown._isDeathScythe) return "scythe";
  if (thrown._isWindKnife) return "wind knife";
  return thrown._isMeteo ? "meteor" : "fireball";
}

Vec2 ScreenCentreOf(const Node* node) { return DesignToScreen(CentreOf(*node)); }

}  // namespace

View Eyes::Look() {
  View view{.seconds = _driver.Seconds()};
  // The sounds of a blow's end: a player hears how each one went.
  const auto heard = [&](int& count, const char* clip) {
    return std::exchange(count, _driver.mixer().TimesPlayed(clip)) != count;
  };
  // Of two in one step the rarer stands out: a just guard rings over all, and a hit over a guard.
  if (heard(_guards, "SFX_GuardSuccess1")) view.heard = Heard::Guard;
  if (heard(_hits, "SFX_PlayerHit")) view.heard = Heard::Hit;
  if (heard(_justGuards, "SFX_JustGuard")) view.heard = Heard::JustGuard;
  if (!GameManager::Instance()) return view;

  const GameManager& game = Game();
  view.state = game._gameState();
  if (view.state != E::GAMESTATE::PLAY && view.state != E::GAMESTATE::TUTORIAL) return view;

  // The tutorial's speech says which lesson it is and when to guard.
  view.lesson = game.GetTutorialSeq();
  view.lessonAsksGuard = game.GetTutorialShieldBtn();
  view.lessonSpotlight = IsVisible(*game._uiMgr->_tutorialBG);
  const UnitPlayer& gunner = *game._testPlayer;
  view.gunner = gunner.node().WorldPosition();
  view.gunnerClip = std::string(gunner._animator->StateName());

  const EnemyManager& enemies = *game._enemyManager;
  for (const CBaseEmemy* enemy : enemies._enemyLive) {
    See(*enemy, AnyVisible(enemy->_preAttackNoticeParticles) || AnyVisible(enemy->_attackNoticeParticles),
        view.figures);
  }
  const EnemyBoss& boss = *enemies._bossEnemy;
  // What a boss opens before he throws, and closes after: Bormos's magic squares, Lethe-la-tos's bombs. The
  // ground under Pluton glows from his entrance to his death, so it tells of no blow in particular.
  const bool bossWindsUp = AnyVisible(std::array<const Node*, 2>{
      boss._boss2MagicSquareAnim ? &boss._boss2MagicSquareAnim->node() : nullptr, boss._boss3Bomb});
  if (enemies._bossAppear) See(boss, bossWindsUp, view.figures);
  for (const auto& thrown : game.node().children()) {
    if (!IsVisible(*thrown)) continue;
    if (const auto* straight = thrown->Get<FireballAttack>()) {
      view.shots.push_back({straight, LookOf(*straight), thrown->WorldPosition()});
    } else if (const auto* curving = thrown->Get<DarkballBezier>()) {
      view.shots.push_back({curving, "curving dark ball", thrown->WorldPosition()});
    }
  }

  view.target = std::ranges::any_of(view.figures, [&](const Figure& figure) { return figure.id != &boss; }) ||
                (enemies._bossAppear && boss._live && IsVisible(boss.node()));
  view.skillShots = game.GetSkillLoadedCount();
  const UIManager& hud = *game._uiMgr;
  view.fireButton = ScreenCentreOf(hud._tutorialAttackBtn);
  view.guardButton = ScreenCentreOf(hud._tutorialSheildBtn);
  view.skillButton = ScreenCentreOf(hud._tutorialSkillBtn);
  return view;
}

}  // namespace vorne::playtest
