/*
 * Connects the clip events of one animator to the boss by filling a table from event name to
 * handler and giving it to the animator. Events that amount to one call on the boss, with no
 * argument or with a number, are listed as data and bound in loops. Those that carry text or a
 * flag, or that reach the game, the sounds or the scenery, are written out as lambdas in OnAttach.
 * The handlers keep a plain pointer to the boss, so the boss must outlive the animator's use of
 * the table.
 */
#include "enemies/boss/EnemyBossAnimationEvent.h"

#include "battle/flow/GameManager.h"
#include "battle/scenery/BackgroundChanger.h"
#include "enemies/boss/EnemyBoss.h"
#include "engine/animation/Animator.h"
#include "foundation/sound/SoundManager.h"

namespace vorne {
namespace {

/// An event that becomes a call on the boss.
template <class... Argument>
using Forward = std::pair<const char*, void (EnemyBoss::*)(Argument...)>;

// The strings are the names the events arrive under, and they need not match the methods:
// EventBoss1Attack1 leads to EventBoss1Attack, EventBoss4FireBezierball to
// EventBoss4BezierFireball, and EvnetLastBossDead to EventLastBossDead. Renaming a method is free,
// but changing a string cuts the tie to its event.
constexpr Forward<> kPlainEvents[] = {
    {"EventReadyToNextAttack", &EnemyBoss::EventReadyToNextAttack},
    {"EventAppearStart", &EnemyBoss::EventAppearStart},
    {"EventAppearZoomIn", &EnemyBoss::EventAppearZoomIn},
    {"EventAppearZoomOut", &EnemyBoss::EventAppearZoomOut},
    {"EventLastBossAppearZoomIn", &EnemyBoss::EventLastBossAppearZoomIn},
    {"EventLastBossAppearZoomOut", &EnemyBoss::EventLastBossAppearZoomOut},
    {"EventAppearEnd", &EnemyBoss::EventAppearEnd},
    {"EventDeadZoomIn", &EnemyBoss::EventDeadZoomIn},
    {"EventDeadZoomOut", &EnemyBoss::EventDeadZoomOut},
    {"EventBossDead", &EnemyBoss::EventBossDead},

    {"EventBoss1Attack1", &EnemyBoss::EventBoss1Attack},

    {"EventBoss2Attack1Start", &EnemyBoss::EventBoss2Attack1Start},
    {"EventBoss2Attack2Start", &EnemyBoss::EventBoss2Attack2Start},
    {"EventBoss2Attack3Start", &EnemyBoss::EventBoss2Attack3Start},
    {"EventBoss2AttackMagicSquare1Start", &EnemyBoss::EventBoss2AttackMagicSquare1Start},
    {"EventBoss2AttackMagicSquare2Start", &EnemyBoss::EventBoss2AttackMagicSquare2Start},
    {"EventBoss2AttackMagicSquare3Start", &EnemyBoss::EventBoss2AttackMagicSquare3Start},
    {"EventBoss2AttackMagicSquareEnd", &EnemyBoss::EventBoss2AttackMagicSquareEnd},
    {"EventBoss2AttackEnd", &EnemyBoss::EventBoss2AttackEnd},

    {"EventBoss3AppearStart", &EnemyBoss::EventBoss3AppearStart},
    {"EventBoss3AppearEnd", &EnemyBoss::EventBoss3AppearEnd},
    {"EventBoss3AuraStart", &EnemyBoss::EventBoss3AuraStart},
    {"EventBoss3Attack1", &EnemyBoss::EventBoss3Attack1},
    {"EventBoss3AttackBomb", &EnemyBoss::EventBoss3AttackBomb},
    {"EventBoss3AttackBomb1End", &EnemyBoss::EventBoss3AttackBomb1End},
    {"EventBoss3AttackBomb2End", &EnemyBoss::EventBoss3AttackBomb2End},
    {"EventBoss3AttackBombEnd", &EnemyBoss::EventBoss3AttackBombEnd},
    {"EventBoss3DeadStart", &EnemyBoss::EventBoss3DeadStart},
    {"EventBoss3DeadEffect", &EnemyBoss::EventBoss3DeadEffect},

    {"EventBoss4AppearGroundStart", &EnemyBoss::EventBoss4AppearGroundStart},
    {"EventBoss4WakeUpHandSound", &EnemyBoss::EventBoss4WakeUpHandSound},
    {"EventBoss4WakeUpHandSound2", &EnemyBoss::EventBoss4WakeUpHandSound2},
    {"EventBoss4WakeUpVoiceSound", &EnemyBoss::EventBoss4WakeUpVoiceSound},
    {"EventBoss4AppearParticleStart", &EnemyBoss::EventBoss4AppearParticleStart},
    {"EventBoss4AppearEnd", &EnemyBoss::EventBoss4AppearEnd},
    {"EventBoss4AppearGroundEnd", &EnemyBoss::EventBoss4AppearGroundEnd},
    {"EventBoss4Attack1", &EnemyBoss::EventBoss4Attack1},
    {"EventBoss4Attack2", &EnemyBoss::EventBoss4Attack2},
    {"EventBoss4Attack3", &EnemyBoss::EventBoss4Attack3},
    {"EventBoss4Attack4", &EnemyBoss::EventBoss4Attack4},
    {"EventBoss4Attack3Effect", &EnemyBoss::EventBoss4Attack3Effect},
    {"EventBoss4Attack4Effect", &EnemyBoss::EventBoss4Attack4Effect},
    {"EventBoss4FireBezierball", &EnemyBoss::EventBoss4BezierFireball},
    {"EventBoss4DeadParticleEnd", &EnemyBoss::EventBoss4DeadParticleEnd},

    {"EventCreateLastBoss", &EnemyBoss::EventCreateLastBoss},
    {"EventLastBossAttack1", &EnemyBoss::EventLastBossAttack1},
    {"EventLastBossAttack2", &EnemyBoss::EventLastBossAttack2},
    {"EventLastBossAttack3", &EnemyBoss::EventLastBossAttack3},
    {"EventLastBossAttack4PreMotion", &EnemyBoss::EventLastBossAttack4PreMotion},
    {"EventLastBossAttack4", &EnemyBoss::EventLastBossAttack4},
    {"EventLastBossAttack7", &EnemyBoss::EventLastBossAttack7},
    {"EventLastBossAttack7Effect", &EnemyBoss::EventLastBossAttack7Effect},
    {"EventLastBossAttack7EffectEnd", &EnemyBoss::EventLastBossAttack7EffectEnd},
    {"EventLastBossLazerOff", &EnemyBoss::EventLastBossLazerOff},
    {"EventLastBossDeadEffect", &EnemyBoss::EventLastBossDeadEffect},
    {"EvnetLastBossDead", &EnemyBoss::EventLastBossDead},
    {"EventShowEnding", &EnemyBoss::EventShowEnding},
};

// The event's number becomes the argument, which the boss uses to pick a magic square, a scythe or
// the place a ball leaves from.
constexpr Forward<int> kNumberEvents[] = {
    {"EventBoss2Attack", &EnemyBoss::EventBoss2Attack},
    {"EventBoss2Attack3", &EnemyBoss::EventBoss2Attack3},
    {"EventBoss3Attack", &EnemyBoss::EventBoss3Attack},
    {"EventBoss4Fireball", &EnemyBoss::EventBoss4Fireball},
};

// These names get a handler that does nothing, so the events leave IsFly, IsSpiritGaurd and
// IsHellFireGaurd as they are. IsIgnore needs no event either, since the boss works it out from
// the ghost count.
constexpr const char* kIgnoredEvents[] = {"EventBossStateIgnore", "EventBossStateFly",
                                          "EventBossStateSpiritGaurd", "EventBossStateHellFireGaurd"};

// The scenery is changed before the fade is asked for, so the new background is already in place
// when the fade begins.
void AppearStoneElise() {
  BackgroundChanger::Instance()->ImageChange(kLastTheme);
  Game().FadeOutPendantBlackBG();
  PlaySFX("SFX_earthquake");
  Game().AppearStoneElise();
}

}  // namespace

// The table is built once, when the component joins its node. Each body, card or statue with this
// component gets its own table, though all of them may lead to the same boss.
void EnemyBossAnimationEvent::OnAttach() {
  using Event = const ClipEvent&;
  // A local copy lets the lambdas capture the boss itself and not this component.
  EnemyBoss* boss = _bossEnemy;
  // The miss and secret events carry their flag as a number: 0 clears it and anything else sets
  // it. An EventBossStateMiss with 1 thus makes shots pass through an unstunned boss until one
  // with 0 arrives.
  ClipEventTable table = {
      {"EventLastBossAttack5", [boss](Event event) { boss->EventLastBossAttack5(event.text); }},
      {"EventLastBossAttack6", [boss](Event event) { boss->EventLastBossAttack6(event.text); }},
      {"EventBossStateMiss", [boss](Event event) { boss->IsMiss(event.number != 0); }},
      {"EventBossStateSecret", [boss](Event event) { boss->IsSecret(event.number != 0); }},
      {"EventBossNameDisplayEnd", [](Event) { Game().EventBossNameDisplayEnd(); }},
      {"EventPendantSound", [](Event) { PlaySFX("SFX_purify"); }},
      {"EventPendantCompleteSound", [](Event) { PlaySFX("SFX_piece_done"); }},
      {"EventPendantAnimationEnd",
       [boss](Event) {
         // The boss takes his step first, and the fade is requested after it.
         boss->EventPendantAnimationEnd();
         Game().FadeOutPendantBlackBG();
       }},
      {"EventAppearStoneElise", [](Event) { AppearStoneElise(); }},
      {"EventElisePurifySound", [](Event) { PlaySFX("SFX_elise_purify"); }},
  };
  for (const auto& each : kPlainEvents) {
    // The member pointer is copied into the handler, so nothing refers to the loop variable once
    // the loop has ended. Assigning by key means that a name already in the table would have its
    // handler replaced.
    table[each.first] = [boss, method = each.second](Event) { (boss->*method)(); };
  }
  for (const auto& each : kNumberEvents) {
    // The cast drops any fraction, so 2.0 and 2.9 both arrive as 2.
    table[each.first] = [boss, method = each.second](Event event) {
      (boss->*method)(static_cast<int>(event.number));
    };
  }
  for (const char* name : kIgnoredEvents) table[name] = [](Event) {};
  // The table is moved away here, so every entry has to be in it by now. The node must already
  // carry its Animator, which is used without a check.
  node().Get<Animator>()->Listen(std::move(table));
}

}  // namespace vorne
