/*
 * Plays one counter in two beats: the first dust, the flash and a sound at once, then the wave and
 * the remaining dust at the frame's end.
 */
#include "battle/units/CounterSkillManager.h"

#include "foundation/services/UtilFuncs.h"
#include "foundation/sound/SoundManager.h"

namespace vorne {
namespace {

constexpr Vec2 kWaveFlight{20, 0};
constexpr float kWaveSeconds = 1;

void ShowAt(Node& piece, const Node& marker) {
  piece.SetWorldPosition(marker.WorldPosition());
  piece.Restart();
}

}  // namespace

void CounterSkillManager::SkillActive(int counterEffectOrder) {
  // Stored before the routines start, as AttackEffect reads it after the frame's end.
  _countEffectOrder = counterEffectOrder;
  PlaySFX("SFX_JustGuard_arm");
  ShowAt(*_dust1Obj, *_dust1Pos);
  ShowAt(*_guardEffectObj, *_guardEffectPos);
  StartRoutine(AttackEffect());
  StartRoutine(AttackEffectDust());
}

Routine CounterSkillManager::AttackEffect() {
  co_await EndOfFrame{};
  // Holding the reference keeps this flight on one wave even if the order changes midway. An order
  // other than 0 or 1 makes at() throw.
  Node& wave = *_attackEffectObj.at(_countEffectOrder);
  ShowAt(*_dust3Obj, *_dust3Pos);
  ShowAt(wave, *_skillStartPos.at(_countEffectOrder));
  PlaySFX("SFX_MoonWave");

  const Routine flight = UtilFuncs::GameObjectMoveTo(&wave, wave.WorldPosition() + kWaveFlight, kWaveSeconds);
  co_await flight;
  wave.SetActive(false);
}

Routine CounterSkillManager::AttackEffectDust() {
  co_await EndOfFrame{};
  ShowAt(*_dust2Obj, *_dust2Pos);
}

}  // namespace vorne
