/*
 * Chooses the rigs an enemy type can be played on and judges how a sequence step ends. BodiesOf
 * first collects boss rigs from the stages that close waves, by the wave's theme, and falls back
 * on a word in the type's name when it finds none. For a step, StateClip finds the clip,
 * WaitsForItsClip tells whether the step depends on it, and ReportsItsEnd whether its last event
 * is heard. Nothing is remembered between calls.
 */
#include "foundation/data/EnemyBodies.h"

#include <algorithm>
#include <array>

namespace vorne {
namespace {

// The order pairs each word with the rig at the same index below, and settles names that hold two
// words: "GOLD_TANKER" is a tanker, because TANKER is tried before GOLD.
constexpr std::string_view kBodyWords[] = {"GUARDIAN", "SWIFTER", "WITCH", "TANKER", "GOLD"};
constexpr std::array<std::string_view, std::size(kBodyWords) + 1> kOrdinaryRigs = {
    "guardian", "swifter", "witch", "tanker", "gold", "generic"};
constexpr std::array<std::string_view, kThemeCount> kBossRigs = {"boss1", "boss2", "boss3", "boss4", "boss5"};

}  // namespace

// The last wave gets the last theme and the others go round the first four. Out of 17 waves, wave
// 6 has theme 6 % 4 = 2 and wave 16 has theme 4. Wave 0 is settled first, so it has theme 0 even
// when it is the only wave.
int WaveTheme(int wave, int waves) {
  if (wave <= 0) return 0;
  return wave + 1 == waves ? kLastTheme : wave % kLastTheme;
}

int OrdinaryBody(std::string_view enemyType) {
  const auto found = std::ranges::find_if(
      kBodyWords, [&](std::string_view word) { return enemyType.find(word) != enemyType.npos; });
  // When no word is found the search stops at the end, and the difference is 5, the index of the
  // generic rig.
  return static_cast<int>(found - std::begin(kBodyWords));
}

std::string_view OrdinaryRig(int body) { return kOrdinaryRigs.at(body); }

std::string_view BossRig(int body) { return kBossRigs.at(body); }

std::vector<EnemyBody> BodiesOf(const GameTables& tables, const std::string& enemyType) {
  std::vector<EnemyBody> bodies;
  const auto add = [&bodies](std::string_view rig, bool boss) {
    if (std::ranges::find(bodies, rig, &EnemyBody::rig) == bodies.end()) bodies.push_back({rig, boss});
  };
  const int waves = static_cast<int>(tables._stageSplit.size());
  // A boss is the one summoned when the stage that closes a wave has come.
  for (int wave = 0; wave < std::ssize(tables._stageWaveCount); ++wave) {
    const int closing = tables._stageWaveCount[wave];
    // The last wave has no closing boss to look for. The second test keeps the lookup in
    // _stageData below within its range.
    if (wave + 1 >= waves || closing >= std::ssize(tables._stageData)) continue;
    for (const StagePoolData& entry : tables._stageData[closing]._stagePoolData) {
      if (entry._key == enemyType) add(BossRig(WaveTheme(wave, waves)), true);
    }
  }
  if (enemyType == tables._gameSettings._finalBossID) add(BossRig(kLastTheme), true);
  // The ordinary body is added only if no boss body was found, so the result is never empty.
  if (bodies.empty()) add(OrdinaryRig(OrdinaryBody(enemyType)), false);
  return bodies;
}

// The pointer leads into the rig's own clips, so it is good only as long as the rig lives and its
// clips stay in place.
const Clip* StateClip(const Rig& rig, std::string_view state) {
  // A sequence's "Attack" is the unit's first attack.
  const std::string_view trigger = state == "Attack" ? "Attack1" : state;
  const auto found = std::ranges::find(rig.states, trigger, &Rig::State::trigger);
  return found != rig.states.end() ? &rig.clips[found->clip] : nullptr;
}

bool WaitsForItsClip(const Sequence& step) {
  constexpr std::string_view kPaced[] = {"Attack",    "Attack2",    "Attack3",
                                         "PreAttack", "PreAttack2", "PreAttack3"};
  return step._stateTime == 0 || std::ranges::find(kPaced, step._stateName) != std::end(kPaced);
}

bool ReportsItsEnd(const Clip& clip, bool boss) {
  // The name of the last event is read next, which needs at least one event.
  if (clip.events.empty()) return false;
  const std::string& last = clip.events.back().name;
  return last == "EventReadyToNextAttack" || (!boss && last == "ReadyToNextAttack");
}

}  // namespace vorne
