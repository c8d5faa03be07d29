#include "foundation/data/EnemyBodies.h"

#include <algorithm>

#include "engine/render/Assets.h"

namespace vorne {
namespace {

constexpr std::pair<const char*, const char*> kBodies[] = {
    {"GUARDIAN", "guardian"}, {"SWIFTER", "swifter"}, {"WITCH", "witch"},     {"TANKER", "tanker"},
    {"GOLD", "gold"},         {"MON_BOSS1", "boss1"}, {"MON_BOSS2", "boss2"}, {"MON_BOSS3", "boss3"},
    {"MON_BOSS4", "boss4"},   {"ELISE", "boss5"}};

}  // namespace

const Rig& EnemyRig(std::string_view enemyType) {
  for (const auto& [word, rig] : kBodies) {
    if (enemyType.find(word) != enemyType.npos) return *Assets::GetRig(rig);
  }
  return *Assets::GetRig("generic");
}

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

bool ReportsItsEnd(const Clip& clip) {
  return !clip.events.empty() && clip.events.back().name.ends_with("ReadyToNextAttack");
}

}  // namespace vorne
