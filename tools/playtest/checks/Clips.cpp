/*
 * Holds the animation clips against the tables and the rules that play them, and logs an error for
 * each mismatch. CheckClips runs four passes, over the gunner, the enemies, the tutorial's enemies
 * and the bosses; each gathers what it needs itself, so their order only sets the order of the
 * log. The passes find a clip through ClipOf, which reports a state that a rig lacks, and
 * ExpectBeats then tests when its events come. Events are known by their names alone, compared
 * letter for letter.
 */
#include <fmt/core.h>

#include <set>

#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/render/Assets.h"
#include "foundation/data/EnemyBodies.h"
#include "foundation/data/GameTables.h"
#include "playtest/checks/Checks.h"

namespace vorne::playtest {
namespace {

/// The clip events at which the gunner is struck.
constexpr std::string_view kStrikes[] = {"EventAttackActive",    "AttackActive",
                                         "EventBoss3Attack1",    "EventBoss4Attack1",
                                         "EventBoss4Attack2",    "EventBoss4Attack3",
                                         "EventBoss4Attack4",    "EventLastBossAttack1",
                                         "EventLastBossAttack2", "EventLastBossAttack3",
                                         "EventLastBossAttack4", "EventLastBossAttack5",
                                         "EventLastBossAttack6", "EventLastBossAttack7Effect"};

bool IsStrike(std::string_view event) { return std::ranges::find(kStrikes, event) != std::end(kStrikes); }

// Logs the missing state itself, so a caller has only to skip a null clip, or may drop the result
// when the lookup is all that it wants.
const Clip* ClipOf(const Rig& rig, std::string_view trigger) {
  if (const Clip* clip = StateClip(rig, trigger)) return clip;
  Log::Error(fmt::format("the rig {} has no state for {}", rig.name, trigger));
  return nullptr;
}

/// An event, and the least time since the one before it, or since the start.
struct Beat {
  const char* event;
  // At 0 the event may share the moment of the one before it, but not precede it.
  float after = 0;
};

// Measures each gap from the time at which the event before was really found: with a zoom-in at
// 0.2 s, a zoom-out that asks for 0.5 s must come at 0.7 s or later. Events of the clip that are
// not listed are ignored. The first beat that fails ends the check, as the later ones would have
// no time to count from.
void ExpectBeats(const char* rigName, std::string_view trigger, std::initializer_list<Beat> beats) {
  constexpr float kSlack = 0.001f;
  const Clip* clip = ClipOf(*Assets::GetRig(rigName), trigger);
  if (!clip) return;
  float last = 0;
  for (const Beat& beat : beats) {
    // The search starts at the clip's first event for every beat, so where a name occurs twice its
    // first entry counts, and one that comes too early fails on its time.
    const auto event = std::ranges::find(clip->events, beat.event, &ClipEvent::name);
    if (event == clip->events.end() || event->time + kSlack < last + beat.after) {
      return Log::Error(fmt::format("{} of {} needs {} at {} s or later", clip->name, rigName, beat.event,
                                    last + beat.after));
    }
    last = event->time;
  }
}

void CheckSequence(const EnemyData& enemy, const EnemyBody& body, const std::vector<Sequence>& steps,
                   std::set<const Clip*>& played) {
  const Rig& rig = *Assets::GetRig(body.rig);
  for (const Sequence& step : steps) {
    const Clip* clip = ClipOf(rig, step._stateName);
    // Noted before the filter below, so that a step that does not wait for its clip still counts
    // as playing it. A missing clip goes in as null, which equals no clip's address later.
    played.insert(clip);
    if (!clip || !WaitsForItsClip(step)) continue;
    if (!ReportsItsEnd(*clip, body.boss)) {
      Log::Error(fmt::format("{} waits for {} of {}, which does not end with the ready event", enemy._name,
                             clip->name, rig.name));
    }
  }
}

// Works in two rounds, because a rig can serve several bodies: `played` must hold the steps of all
// enemies before an attack can be called unplayed. Clips and rigs are compared by address, and the
// set of rigs lets each be examined once.
void CheckEnemies(const GameTables& tables) {
  std::set<const Clip*> played;
  std::set<const Rig*> rigs;
  for (const auto& [key, enemy] : tables._enemyData) {
    for (const EnemyBody& body : BodiesOf(tables, key)) {
      CheckSequence(enemy, body, tables.GetEnemySeqData(enemy._aiSeq), played);
      rigs.insert(Assets::GetRig(body.rig));
    }
  }
  for (const Rig* rig : rigs) {
    const bool isBoss = rig->name.starts_with("boss");
    for (const Clip& clip : rig->clips) {
      if (isBoss && clip.name.starts_with("Attack") && !played.contains(&clip)) {
        Log::Error(fmt::format("no sequence plays {} of {}", clip.name, rig->name));
      }
      // A paced step takes its speed from the length of the clip before it.
      if (!isBoss && clip.length != rig->clips.front().length) {
        // The first clip is the measure: lengths of 1, 1 and 1.2 report the third, while an odd
        // first clip has the others reported instead.
        Log::Error(fmt::format("{} of {} is not as long as the other clips", clip.name, rig->name));
      }
    }
  }
}

void CheckTutorialEnemies(const GameTables& tables) {
  for (const StagePoolData& entry : tables._stageData.front()._stagePoolData) {
    std::vector<float> strikes;
    if (const Clip* attack = ClipOf(*Assets::GetRig(OrdinaryRig(OrdinaryBody(entry._key))), "Attack1")) {
      for (const ClipEvent& event : attack->events) {
        if (IsStrike(event.name)) strikes.push_back(event.time);
      }
    }
    // The count is tested first, so an empty list is never indexed. One strike at 0.35 s passes;
    // strikes at 0.35 and 0.8 s fail by their number, a single one at 0.5 s by its time.
    if (strikes.size() != 1 || strikes[0] < 0.3f || strikes[0] > 0.45f) {
      Log::Error(entry._key + " is in the tutorial, so it must strike once, 0.3 to 0.45 s into its attack");
    }
  }
}

void CheckBosses() {
  for (const char* boss : {"boss1", "boss2", "boss3", "boss4"}) {
    ExpectBeats(boss, "Appear",
                {{"EventAppearStart"},
                 {"EventAppearZoomIn"},
                 {"EventAppearZoomOut", 0.5f},
                 {"EventAppearEnd", 0.15f}});
    ExpectBeats(boss, "Dead", {{"EventDeadZoomIn"}, {"EventBossDead", 0.45f}});
  }
  // A call of its own, so this event is not held to any order against the four above.
  ExpectBeats("boss4", "Appear", {{"EventBoss4AppearEnd"}});
  ExpectBeats("boss5", "Appear",
              {{"EventAppearStart"},
               {"EventLastBossAppearZoomIn"},
               {"EventLastBossAppearZoomOut", 0.5f},
               {"EventAppearEnd", 0.15f}});
  ExpectBeats("boss5", "Dead", {{"EventDeadZoomIn"}, {"EvnetLastBossDead", 0.45f}});
  for (const char* piece : {"Piece0", "Piece1", "Piece2"})
    ExpectBeats("pendant", piece, {{"EventPendantAnimationEnd"}});
  ExpectBeats("pendant", "Piece3", {{"EventAppearStoneElise"}, {"EventCreateLastBoss"}});
  ExpectBeats("statue", "Unlock", {{"EventShowEnding", 4.5f}});
  ExpectBeats("elise", "Play", {{"EventEndingEnd"}});
}

void CheckGunner(const GameTables& tables) {
  for (const auto& [key, row] : *tables._playerData._dicStateData) ClipOf(*Assets::GetRig("gunner"), key);
  for (const char* shot : {"Attack1", "Attack2", "Attack3", "Attack4", "Attack5", "Critical1", "Critical2"}) {
    ExpectBeats("gunner", shot, {{"EventAttackActive"}});
    const Clip* clip = ClipOf(*Assets::GetRig("gunner"), shot);
    if (clip && clip->length != 1)
      Log::Error(clip->name + " must last 1 s for the attack speed to be shots a second");
  }
  ExpectBeats("gunner", "SAttack1", {{"EventSwapToSkillWeapon"}, {"EventUnitSpecialAttackActive"}});
  ExpectBeats("gunner", "JumpUp", {{"EventPlayerJumping"}});
  ExpectBeats("gunner", "JumpDown", {{"EventPlayerLanding"}, {"EventCanChangeState"}, {"EventChangeState"}});
  ExpectBeats("gunner", "SkipAction", {{"EventSkipActionEnd", 2.4f}});
  // The gaps add up: the effect comes at 0.7 s or later, so the finish cannot pass before 2 s into
  // the clip.
  ExpectBeats("gunner", "DeadCRPT", {{"EventDeadEffect", 0.7f}, {"EventTimeOutDeadAnimFinish", 1.3f}});
}

}  // namespace

void CheckClips(const GameTables& tables) {
  CheckGunner(tables);
  CheckEnemies(tables);
  CheckTutorialEnemies(tables);
  CheckBosses();
}

}  // namespace vorne::playtest
