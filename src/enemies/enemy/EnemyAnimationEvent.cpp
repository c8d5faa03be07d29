/*
 * Turns the animator's named clip events into calls on one enemy. On attach it builds a table from
 * event name to callback, mostly out of a fixed list of methods, and hands that table to the
 * animator on the same node.
 */
#include "enemies/enemy/EnemyAnimationEvent.h"

#include "enemies/enemy/CBaseEmemy.h"
#include "engine/animation/Animator.h"

namespace vorne {
namespace {

// The strings are lookup keys and must match the clips' event names letter for letter, odd
// spellings included. Two names may lead to one method, as EventAttackActive and AttackActive do.
constexpr std::pair<const char*, void (CBaseEmemy::*)()> kEvents[] = {
    {"EventPreAttackNotice", &CBaseEmemy::EventPreAttackNotice},
    {"EventAttackNotie", &CBaseEmemy::EventAttackNotie},
    {"EventReadyToNextAttack", &CBaseEmemy::ReadyToNextAttack},
    {"ReadyToNextAttack", &CBaseEmemy::ReadyToNextAttack},
    {"EventAttackActive", &CBaseEmemy::AttackActive},
    {"AttackActive", &CBaseEmemy::AttackActive},
    {"EventMonsterSkill1", &CBaseEmemy::MonsterSkill1},
    {"EventMonsterSkill2", &CBaseEmemy::MonsterSkill2},
    {"EventMonsterSkill3", &CBaseEmemy::MonsterSkill3},
    {"MonsterSkillMeteoStart", &CBaseEmemy::MonsterSkillMeteoStart},
    {"MonsterSkillMeteoEnd", &CBaseEmemy::MonsterSkillMeteoEnd},
    {"EventSwordAttack", &CBaseEmemy::EventSwordAttack},
    {"EventSwordAttack2", &CBaseEmemy::EventSwordAttack2},
    {"EventWolfAttack", &CBaseEmemy::EventWolfAttack},
    {"EventWolfMonsterPreAttack", &CBaseEmemy::EventWolfMonsterPreAttack},
    {"EventMonsterPreAttack", &CBaseEmemy::EventMonsterPreAttack},
    {"EventMonsterEndPreAttack", &CBaseEmemy::EventMonsterEndPreAttack},
    {"EventDeadEffect", &CBaseEmemy::EventDeadEffect},
};

}  // namespace

void EnemyAnimationEvent::OnAttach() {
  CBaseEmemy* enemy = _baseEnemy;
  ClipEventTable table;
  for (const auto& event : kEvents) {
    table[event.first] = [enemy, method = event.second](const ClipEvent&) { (enemy->*method)(); };
  }
  // This event carries a number, so it cannot go in kEvents, whose methods take no arguments.
  table["EventAttackNoticeDisable"] = [enemy](const ClipEvent& event) {
    enemy->EventAttackNoticeDisable(event.number);
  };
  node().Get<Animator>()->Listen(std::move(table));
}

}  // namespace vorne
