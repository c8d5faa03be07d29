/*
 * Runs the three defences that bosses put up: a shield, a set of ghosts and a fire. Each pairs a
 * count with a bar, and a hit lowers both. When the shield or the ghosts give way, the hit itself
 * shows the weak point and starts the recovery, whereas the fire's end is noticed by its own
 * per-frame routine. A recovery refills the bar over a time set by tier, then raises the defence
 * again unless the boss has died meanwhile.
 */
#include "battle/flow/GameManager.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/enemy/EnemyHP.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "foundation/data/DataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/Numbers.h"

namespace vorne {
namespace {

// The colours of the defences' bars.
constexpr Color kStanding = Color::Bytes(0, 223, 255);
constexpr Color kRefilling = Color::Bytes(165, 165, 165);
constexpr Color kBurning = Color::Bytes(208, 22, 22);

const GameSettings& Settings() { return Data()._gameSettings; }

// Casts before it divides, as whole numbers would give 0 for a part short of the whole: 3 of 4
// gives 0.75. `whole` must not be zero.
float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

/// Fills a bar from empty while its defence is down.
Routine Refill(EnemyHP* bar, int seconds) {
  for (Stopwatch watch;; co_await NextFrame{}) {
    bar->_amount(watch.Fraction(static_cast<float>(seconds)));
    if (bar->_amount() >= 1) co_return;
  }
}

void ShowStanding(EnemyHP& bar, Image& fill) {
  bar.node().SetActive(true);
  bar._amount(1);
  fill.color = kStanding;
}

}  // namespace

void EnemyBoss::ResetDefences() {
  _isMiss = _isSecret = false;
  _secretHP = 0;
  _boss2ShieldHPSlider->node().SetActive(false);

  // The parent is hidden but each ghost under it is switched on, so that EventBoss3AppearEnd() has
  // the full set to show by switching on the parent alone.
  _boss3GhostsCount = 0;
  _boss3Ghost->SetActive(false);
  for (Node* ghost : _boss3Ghosts) ghost->SetActive(true);
  _boss3GhostHPSlider->node().SetActive(false);

  _hellFireHp = _hellFireHPMax = 0;
  // A boss that dies while its fire is being rekindled leaves this bar white.
  _hellFireHPImg->color = kBurning;
  HideHellFire();
}

void EnemyBoss::ShowWeakness(Vec2 at) {
  _weaknessEffect->node().SetWorldPosition(at);
  _weaknessEffect->Play();
}

// ---- Bormos's shield, which only counter waves wear down

void EnemyBoss::RaiseShield() {
  _isSecret = true;
  _secretHP = Settings()._secretHp.at(Tier());
  ShowStanding(*_boss2ShieldHPSlider, *_boss2ShieldHPImg);
}

// Takes one point a call, whatever the blow was worth: of 5 points, the first call leaves 4 and
// the bar at 0.8. Call it only while the shield is up, since a call at zero would start a second
// recovery.
void EnemyBoss::WearShield() {
  --_secretHP;
  _boss2ShieldHPSlider->_amount(Share(_secretHP, Settings()._secretHp.at(Tier())));
  if (_secretHP > 0) return;
  _isSecret = false;
  ShowWeakness(Head());
  StartRoutine(RecoverySecret());
  EventBoss2ShieldCrash();
}

Routine EnemyBoss::RecoverySecret() {
  _boss2ShieldHPImg->color = kRefilling;
  co_await Refill(_boss2ShieldHPSlider, Settings()._secretReviveSec.at(Tier()));
  // The boss can die during the refill, and a dead one must not get its shield back.
  if (!_live) co_return;
  RaiseShield();
  EventBoss2ShieldStart();
}

void EnemyBoss::EventBoss2ShieldStart() {
  PlaySFX("SFX_shield");
  _boss2ShieldAnim->Play("FX_Boss2_Shield");
}

void EnemyBoss::EventBoss2ShieldHit() { _boss2ShieldAnim->Play("FX_Boss2_Shield_Hit"); }

void EnemyBoss::EventBoss2ShieldCrash() {
  PlaySFX("SFX_shield_break");
  _boss2ShieldAnim->Play("FX_Boss2_Shield_Crash");
}

// ---- Lethe-la-tos's ghosts, which only skill shots remove

void EnemyBoss::RaiseGhosts() {
  for (Node* ghost : _boss3Ghosts) ghost->SetActive(true);
  _boss3GhostsCount = kGhostCount;
  ShowStanding(*_boss3GhostHPSlider, *_boss3GhostHPImg);
}

void EnemyBoss::BanishGhost() {
  const auto ghost = std::ranges::find_if(_boss3Ghosts, &Node::IsActive);
  if (ghost != _boss3Ghosts.end()) {
    // The ghost's index picks its effect, so both lists must keep the same order. The count falls
    // only when a ghost was found, and so cannot go below zero here.
    _boss3GhostsDeadEffect.at(ghost - _boss3Ghosts.begin())->Play();
    (*ghost)->SetActive(false);
    --_boss3GhostsCount;
  }
  _boss3GhostHPSlider->_amount(Share(_boss3GhostsCount, kGhostCount));
  if (IsIgnore()) return;
  ShowWeakness(Head());
  StartRoutine(GhostRecovery(0));
}

Routine EnemyBoss::GhostRecovery(int /*n*/) {
  Tint(kWhite);
  _boss3GhostHPImg->color = kRefilling;
  co_await Refill(_boss3GhostHPSlider, Settings()._ghostReviveSec.at(Tier()));
  // Leaving here also keeps the shadow tint below from painting over the fade of a dying boss.
  if (!_live) co_return;
  RaiseGhosts();
  _boss3AuraEffect->SetActive(false);
  Tint(kShadowTint);
}

// ---- Pluton's hell-fire, which takes every hit while it burns

void EnemyBoss::PrepareHellFire() {
  _hellFireHp = _hellFireHPMax = Settings()._hellfireHP.at(Tier());
  _hellFireHPSlider->_amount(1);
  // Only made here. EventBoss4AppearEnd() starts it, so this method has to run first.
  _hellFireRutine = HellFireUpdate();
  // The auras are gathered once and kept for later calls, which would otherwise list them twice.
  if (!_boss4AuraEffect.empty()) return;
  for (ParticleSystem* effect : _animator->node().GetAllBelow<ParticleSystem>()) {
    if (effect->node().name.find("FX_Boss4_Aura") != std::string::npos) _boss4AuraEffect.push_back(effect);
  }
}

void EnemyBoss::EventBoss4AppearEnd() {
  _hellFire->SetActive(true);
  _hellFireHPSlider->node().SetActive(true);
  StartRoutine(_hellFireRutine);
}

void EnemyBoss::HideHellFire() {
  for (Node* part : {_hellFire, _hellFireOff, &_hellFireHPSlider->node()}) part->SetActive(false);
}

// Lowers the points but does not put the fire out: HellFireUpdate() does that, once
// IsHellFireBurning() turns false.
void EnemyBoss::HitHellFire(int damage, bool isCritical) {
  // Two blows in one step can both land on a fire that is already out.
  _hellFireHp = SaturatingAdd(_hellFireHp, -damage);
  _hellFireHPSlider->_amount(Share(_hellFireHp, _hellFireHPMax));
  Game().DisplayDmg(damage, false, _hellFire->WorldPosition(), isCritical);
}

Routine EnemyBoss::HellFireUpdate() {
  if (Game().GetStageTheme() != kPluton || !_live) co_return;
  // At 120 points a second, a frame of 0.02 seconds gives 2.4 and mends 2. At 30 it gives 0.6 and
  // mends none.
  const auto perSecond = static_cast<float>(Settings()._hellfireHPSecRegen.at(Tier()));
  for (Stopwatch frame; IsHellFireBurning() && _live; co_await NextFrame{}) {
    // Each frame's fraction is dropped, so less than a point a frame mends nothing.
    _hellFireHp =
        std::min(_hellFireHPMax, _hellFireHp + static_cast<int>(Lerp(0, perSecond, frame.Elapsed())));
    _hellFireHPSlider->_amount(Share(_hellFireHp, _hellFireHPMax));
    // Starts the count again for the next frame. Without this, time already paid for would be
    // mended again.
    frame = {};
  }
  _hellFireHPSlider->_amount(0);
  _hellFire->SetActive(false);
  _hellFireOff->SetActive(true);
  ShowWeakness(_hellFire->WorldPosition());
  StartRoutine(HellFireRevive());
}

Routine EnemyBoss::HellFireRevive() {
  if (Game().GetStageTheme() != kPluton) co_return;
  _hellFireHPImg->color = kWhite;
  co_await Refill(_hellFireHPSlider, Settings()._hellfireReviveSec.at(Tier()));
  if (!_live) co_return;
  _hellFireHPImg->color = kBurning;
  _hellFireHp = _hellFireHPMax;
  _hellFire->SetActive(true);
  _hellFireOff->SetActive(false);
  // The earlier update has run to its end, so a new one is needed. The two routines take turns in
  // this way for as long as the boss lives.
  _hellFireRutine = StartRoutine(HellFireUpdate());
}

}  // namespace vorne
