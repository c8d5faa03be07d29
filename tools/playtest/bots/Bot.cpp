#include "playtest/bots/Bot.h"

#include <utility>

#include "battle/flow/GameManager.h"
#include "battle/units/UnitPlayer.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/render/Camera.h"
#include "interface/hud/UIManager.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"

namespace vorne::playtest {
namespace {

constexpr Skill kSkills[] = {{"idle", false},
                             {"firer"},
                             {"novice", true, 0.5f, 0.15f},
                             {"average", true, 0.8f, 0.09f},
                             {"expert", true, 1, 0.03f}};

/// How long it takes to notice that a press came to nothing and to press again.
constexpr double kReactionSeconds = 0.25;
/// A thumb stays down this long after the blow that it guarded.
constexpr double kFollowThroughSeconds = 0.08;

enum TutorialStep {
  kFireLesson,
  kSkillLesson,
  kGuardLesson,
  kHoldLesson,
  kJustGuardLesson,
  kSuperGuardLesson
};

bool HasTarget() {
  const EnemyManager& enemies = *Game()._enemyManager;
  const EnemyBoss& boss = *enemies._bossEnemy;
  return enemies._bossAppear ? boss._live && !boss.IsMiss() : !enemies._enemyLive.empty();
}

}  // namespace

const Skill& SkillNamed(std::string_view name) {
  std::string names;
  for (const Skill& skill : kSkills) {
    if (skill.name == name) return skill;
    (names += ' ') += skill.name;
  }
  throw std::runtime_error("there is no bot " + std::string(name) + "; there are:" + names);
}

void Bot::Act() {
  const E::GAMESTATE state = GameManager::Instance() ? Game()._gameState() : E::GAMESTATE::MENU;
  if (state == E::GAMESTATE::PLAY) return Fight();
  if (state == E::GAMESTATE::TUTORIAL) return FollowTutorial();
  LetGo();
}

void Bot::LetGo() {
  for (Finger* finger : {&_fire, &_guard, &_special}) {
    if (finger->id) _driver.Release(*std::exchange(finger->id, std::nullopt));
  }
  _plans.clear();
}

void Bot::Fight() {
  if (!_skill.fires) return LetGo();
  Guard(_skill);
  Fire(true);
  UseSkill(!_guard.id && HasTarget());
}

// Every bot does as it is told here, so that any of them can begin a career.
void Bot::FollowTutorial() {
  const int step = Game().GetTutorialSeq();
  const Node& guardButton = *Game()._uiMgr->_tutorialSheildBtn;
  Fire(step == kFireLesson || step == kSkillLesson);
  UseSkill(step == kSkillLesson);

  const bool keepsTapping = !_guard.id || HeldFor(_guard) < kReactionSeconds;
  if (step == kGuardLesson) {
    Set(_guard, guardButton, Game().GetTutorialShieldBtn() && keepsTapping);
  } else if (step == kHoldLesson) {
    Set(_guard, guardButton, !_guard.id || Game()._testPlayer->_isShieldClick || keepsTapping);
  } else if (step == kJustGuardLesson && Game()._isFirst) {
    Guard(SkillNamed("expert"));
  } else if (step >= kJustGuardLesson) {
    Set(_guard, guardButton, keepsTapping);
  }
}

void Bot::Fire(bool wanted) {
  // A jump or a boss's entrance lets go of the trigger under the thumb.
  const bool wasDropped = !Game()._testPlayer->_isAttackBtnHold && HeldFor(_fire) > kReactionSeconds;
  Set(_fire, *Game()._uiMgr->_tutorialAttackBtn, wanted && !wasDropped);
}

void Bot::UseSkill(bool wanted) {
  const bool rested = !_special.id && _driver.Seconds() - _special.since > kReactionSeconds;
  Set(_special, *Game()._uiMgr->_tutorialSkillBtn, wanted && rested && Game().GetSkillLoadedCount() > 0);
}

Bot::Plan Bot::PlanFor(const Skill& skill) {
  if (_random.Float() >= skill.guards) return {};
  // Twelve uniform draws add up to very nearly a normal one.
  float error = 0;
  for (int i = 0; i < 12; ++i) error += _random.Float(-0.5f, 0.5f);
  return {Game()._testPlayer->JustGuardTimeCalc() / 2 + error * skill.sigma};
}

void Bot::Guard(const Skill& skill) {
  std::map<Blow::Id, Plan> plans;
  bool blowIsDue = false;
  for (const Blow& blow : BlowsInSight()) {
    const auto known = _plans.find(blow.id);
    Plan& plan = plans[blow.id] = known == _plans.end() ? PlanFor(skill) : known->second;
    if (plan.pressed) {
      _guardUntil = _driver.Seconds() + kFollowThroughSeconds;
    } else if (plan.lead && blow.in - kStepSeconds <= *plan.lead) {
      blowIsDue = true;
      // A thumb that is still down for an earlier blow stays down for this one too.
      plan.pressed = true;
    }
  }
  _plans = std::move(plans);
  if (blowIsDue) _guardUntil = _driver.Seconds() + kFollowThroughSeconds;
  Set(_guard, *Game()._uiMgr->_tutorialSheildBtn, _driver.Seconds() < _guardUntil);
}

void Bot::Set(Finger& finger, const Node& button, bool down) {
  if (down == finger.id.has_value()) return;
  finger.since = _driver.Seconds();
  if (down) {
    finger.id = _driver.Press(DesignToScreen(CentreOf(button)));
  } else {
    _driver.Release(*std::exchange(finger.id, std::nullopt));
  }
}

double Bot::HeldFor(const Finger& finger) const { return finger.id ? _driver.Seconds() - finger.since : 0; }

}  // namespace vorne::playtest
