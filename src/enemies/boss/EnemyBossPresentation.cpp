/*
 * Stages the entrances and deaths of the bosses, and the way from the last pendant piece to the
 * final boss and the ending. The event methods play sounds, switch effects and pass camera and
 * flow steps on to the game, while routines hold the timed waits between steps. EventAppearEnd()
 * is the point where an entrance turns into a fight. The steps that give a pendant piece, summon
 * the last boss or unlock the stone are skipped once the game has ended.
 */
#include <fmt/core.h>

#include "battle/flow/GameManager.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/enemy/EnemyHP.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "foundation/SceneIndex.h"
#include "foundation/data/DataManager.h"
#include "foundation/sound/SoundManager.h"

namespace vorne {
namespace {

// The x scale of Lethe-la-tos's mask: ending at his portal, and past the screen's edge.
constexpr float kMaskAtPortal = 9.15f;
constexpr float kMaskOpen = 15;

// Game seconds.
constexpr float kLetheFade = 1.5f;
constexpr float kBodyLingers = 1.5f;
constexpr float kPendantWait = 1.5f;
constexpr float kCalmBeforeBaal = 1;
constexpr float kBaalGathers = 2;
constexpr float kWhiteBeforeEnding = 1.5f;

}  // namespace

// ---- Entrances

void EnemyBoss::EventAppearStart() { Game().BossAppearStart(); }

void EnemyBoss::EventAppearZoomIn() {
  // Themes count from 0 and the sounds from 1, so theme 0 plays "SFX_boss1".
  PlaySFX(fmt::format("SFX_boss{}", Game().GetStageTheme() + 1));
  Game().BossAppearZoomIn(Head());
}

void EnemyBoss::EventAppearZoomOut() { Game().BossAppearZoomOut(Head()); }

void EnemyBoss::EventLastBossAppearZoomIn() {
  _lastBossAppearEffect->SetActive(false);
  Game().LastBossAppearZoomIn(Head());
}

void EnemyBoss::EventLastBossAppearZoomOut() { Game().LastBossAppearZoomOut(Head()); }

void EnemyBoss::EventAppearEnd() {
  // Until here the boss is held as not ready. Now its collider, its bar and its attack sequence
  // come on together.
  _notReady = false;
  _collider->enabled = true;
  _hpSlider->node().SetActive(true);
  // The shield was raised before the entrance was over, so its look is started here.
  if (_isSecret) _boss2ShieldAnim->Play("FX_Boss2_Shield");
  // Before the sequence starts, or it would cancel an opening attack and leave that waiting for ever.
  PlayerStateChange(E::UNITSTATE::IDLE);
  StartRoutine(DisplayHpBar());
  StartRoutine(_aiUpdateRutine);
  if (IsBodyShown(kBaal)) {
    Game().LastBossAppearEnd();
  } else {
    Game().BossAppearEnd();
  }
}

void EnemyBoss::EventBoss3AppearStart() {
  PlaySFX("SFX_cloud");
  _boss3Mask->scale.x = kMaskAtPortal;
  _boss3Portal->SetActive(true);
  _boss3PortalAnim->Play("Portal");
}

void EnemyBoss::EventBoss3AppearEnd() {
  _boss3Portal->SetActive(false);
  _boss3Ghost->SetActive(true);
  // The same tint that GhostRecovery() puts back when the ghosts return.
  Tint(kShadowTint);
  _boss3Mask->scale.x = kMaskOpen;
}

void EnemyBoss::EventBoss4AppearGroundStart() {
  PlaySFX("SFX_explosion_001");
  _boss4GroundLight->SetActive(true);
  _boss4GroundEffect->SetActive(true);
  Game().CameraBossShake();
}

void EnemyBoss::SlamHand(ParticleSystem& effect) {
  Game().CameraBossShake();
  PlaySFX("SFX_groundshake");
  effect.Play();
}

void EnemyBoss::EventBoss4WakeUpVoiceSound() { PlaySFX("SFX_golem_woo"); }

void EnemyBoss::ShowAuras(bool shown) {
  // PrepareHellFire() fills this list; before that it is empty and nothing happens.
  for (ParticleSystem* aura : _boss4AuraEffect) aura->node().SetActive(shown);
}

// ---- Deaths

void EnemyBoss::EventDeadZoomIn() {
  const int theme = Game().GetStageTheme();
  // The last theme gets no death sound here, Pluton's has its own, and the others share one.
  if (theme != kLastTheme) PlaySFX(theme == kPluton ? "SFX_boss3_die" : "SFX_boss1_die");
  Game().BossDeadZoomIn(Head());
}

void EnemyBoss::EventDeadZoomOut() { Game().BossDeadZoomOut(Head()); }

void EnemyBoss::EventBoss3DeadEffect() {
  _boss3DeadEffect->SetActive(true);
  StartRoutine(DeadAlpha());
}

Routine EnemyBoss::DeadAlpha() {
  for (Stopwatch watch;; co_await NextFrame{}) {
    const float t = watch.Fraction(kLetheFade);
    Tint(FadeTint(t));
    // Tested after the tint, so that the last pass paints the fully faded state. Half-way, at 0.75
    // seconds, t is 0.5.
    if (t >= 1) co_return;
  }
}

void EnemyBoss::EventBoss4DeadParticleEnd() {
  PlaySFX("SFX_golem_woo");
  ShowAuras(false);
  _boss4GroundLight->SetActive(false);
  _boss4DeadEffect->Play();
}

void EnemyBoss::EventBossDead() { StartRoutine(BossDisappear()); }

Routine EnemyBoss::BossDisappear() {
  // Cleared before the wait, so the manager counts the boss as gone while its body still lies
  // there.
  _emTest->_bossAppear = false;
  co_await Seconds{kBodyLingers};
  // Has to come before HideBodies(), as it asks which body is shown. For Pluton it also leads on
  // to the pendant.
  if (IsBodyShown(kPluton)) EventBoss4AppearGroundEnd();
  HideBodies();
}

// ---- The pendant, and the road from its last piece to Baal and the ending

void EnemyBoss::EventBoss4AppearGroundEnd() {
  _boss4GroundEffect->SetActive(false);
  StartRoutine(GainPendantParts());
}

Routine EnemyBoss::GainPendantParts() {
  if (Game().HasEnded()) co_return;
  Game().GetPendantName();
  co_await Seconds{kPendantWait};
}

void EnemyBoss::EventPendantAnimationEnd() { _emTest->_pendantAnimationFlag = false; }

void EnemyBoss::EventCreateLastBoss() {
  _emTest->_pendantAnimationFlag = false;
  Game().SayToEliseStone();
  StartRoutine(LastBossAppearEffectStart());
}

Routine EnemyBoss::LastBossAppearEffectStart() {
  co_await Seconds{kCalmBeforeBaal};
  _lastBossAppearEffect->SetActive(true);
  co_await Seconds{kBaalGathers};
  // The old body goes while the effect is playing, three seconds after the event, and before the
  // new boss is summoned.
  HideBodies();
  StartRoutine(CreateLastBoss());
}

Routine EnemyBoss::CreateLastBoss() {
  co_await EndOfFrame{};
  if (Game().HasEnded()) co_return;
  // He is in no stage's pool, and borrows the kill value of the boss before him.
  const std::vector<StageData>& stages = Data()._stageData;
  // A reference, so the kill value written below stays in the loaded data and is not just lent to
  // this summon.
  EnemyData& record = Data()._enemyData.at(Data()._gameSettings._finalBossID);
  // Takes the last entry in the pool of the last stage but one: with 5 stages, that of index 3.
  // There must be at least two stages, or the index wraps round and at() throws, and that pool
  // must not be empty.
  record._killCP = stages.at(stages.size() - 2)._stagePoolData.back()._killCP;
  EnemySummon(record, 0, 1, true);
}

void EnemyBoss::EventLastBossDeadEffect() { _lastBossDeadEffect->node().SetActive(true); }

void EnemyBoss::EventLastBossDead() {
  _lastBossDeadEffect->Stop();
  _emTest->_bossAppear = false;
  HideBodies();
  if (!Game().HasEnded()) Game().UnlockStoneElise();
}

void EnemyBoss::EventShowEnding() {
  Game().FadeInWhiteBG();
  StartRoutine(WaitAndShow());
}

Routine EnemyBoss::WaitAndShow() {
  // Gives the white time to cover the screen before the scene is changed.
  co_await Seconds{kWhiteBeforeEnding};
  World::Get().LoadScene(kEndingScene);
}

}  // namespace vorne
