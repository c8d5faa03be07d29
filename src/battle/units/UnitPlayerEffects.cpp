/*
 * Turns the state of battle into visibility, tint and particle calls on the renderers that
 * CollectRenderers picks out by material name; until it has run, swapping guns and blinking change
 * nothing. The methods and routines here set one flag for the drawn skill gun and one for the dark
 * phase of a blink, and RefreshRenderers turns both into visibility. After a hit DamagedEffect
 * fades him in and may hand over to UnbeatableEffect, which runs until PlayerSetOriginalColor
 * stops it. The shields are a count and a list of animators, which must stay in step.
 */
#include "battle/units/UnitPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PassiveManager.h"
#include "foundation/sound/SoundManager.h"

// How the gunner looks: his guns, flashes and sparks, the blinking after a hit, and his shields.
namespace vorne {
namespace {

/// From a gun's own place to its muzzle.
constexpr Vec2 kMuzzleOffset{0.15f, 0.1f};
// Pairs by index with _guardEffect: 20 sparks, one flash, one ring and 25 embers.
constexpr std::array kGuardSparkCounts{20, 1, 1, 25};
constexpr float kFadeInSeconds = 0.3f;
/// The share of that fade for which the hit flash shows.
constexpr float kHitFlashShare = 0.2f;
/// The n-th blink lasts this over n + 1.
constexpr float kBlinkSeconds = 0.8f * 0.7f;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

}  // namespace

void UnitPlayer::CollectRenderers() {
  // The lists keep the addresses of the figure's own renderers, so they hold only while those stay
  // in place. A second run would add every body part and ordinary gun again.
  for (Renderer& renderer : _animator->node().Get<Figure>()->renderers()) {
    const std::string& material = renderer.material.name;
    if (!renderer.rigid) {
      if (Contains(material, "player_front") || Contains(material, "player_back")) {
        _playerBodyMeshRenderers.push_back(&renderer);
      }
    } else if (Contains(material, "gun_large_01")) {
      _skillWeaponMeshRenderer = &renderer;
    } else if (Contains(material, "shopImg_wep_basic")) {
      _normalWeaponMeshRenderer.push_back(&renderer);
    }
  }
}

/// Blinking and the change of guns meet here, so that neither undoes the other. The blink takes his body
/// and the ordinary guns only; the skill gun shows for as long as it is drawn.
void UnitPlayer::RefreshRenderers() {
  for (Renderer* part : _playerBodyMeshRenderers) part->visible = !_blinkedOut;
  for (Renderer* gun : _normalWeaponMeshRenderer) gun->visible = !_blinkedOut && !_skillGunDrawn;
  if (_skillWeaponMeshRenderer) _skillWeaponMeshRenderer->visible = _skillGunDrawn;
}

void UnitPlayer::EventSwapToSkillWeapon() {
  _skillGunDrawn = true;
  RefreshRenderers();
}

void UnitPlayer::EventSwapToNormalWeapon() {
  _skillGunDrawn = false;
  RefreshRenderers();
}

void UnitPlayer::PlayerSetOriginalColor() {
  // The routine must stop first, or its next change could hide him again.
  _blink.Stop();
  _blinkedOut = false;
  RefreshRenderers();
}

Routine UnitPlayer::DamagedEffect() {
  _damagedEffect->node().SetActive(true);
  const Stopwatch watch;
  for (float t = 0; t < 1;) {
    co_await EndOfFrame{};
    t = watch.Fraction(kFadeInSeconds);
    for (Renderer* part : _playerBodyMeshRenderers) part->material._TintColor = kWhite.WithAlpha(t);
    for (Renderer* gun : _normalWeaponMeshRenderer) gun->material._TintColor = kWhite.WithAlpha(t);
    if (t >= kHitFlashShare) _damagedEffect->node().SetActive(false);
  }
  // Unbeatable time shorter than the fade has already ended by now, and a blink begun then would
  // have no timer left to stop it.
  if (_unbeatable && _isLive) _blink = StartRoutine(UnbeatableEffect());
}

Routine UnitPlayer::UnbeatableEffect() {
  // Odd changes show him and even ones hide him, ever faster: shown for 0.28 s, hidden for about
  // 0.19 s, shown for 0.14 s. The loop has no end of its own.
  for (int change = 1;; ++change) {
    _blinkedOut = change % 2 == 0;
    RefreshRenderers();
    co_await Seconds{kBlinkSeconds / static_cast<float>(change + 1)};
  }
}

void UnitPlayer::FlashMuzzle(std::string_view gunMark, ParticleSystem& flash) {
  for (const Renderer* gun : _normalWeaponMeshRenderer) {
    // Goes by the renderer's name, not its material; without a match the flash plays where it last
    // was.
    if (Contains(gun->name, gunMark))
      flash.node().SetWorldPosition(gun->node->WorldPosition() + kMuzzleOffset);
  }
  flash.Play();
}

Routine UnitPlayer::ResetGunEffect(float seconds) {
  co_await Seconds{seconds};
  const std::array flashes{_leftGunEffect, _leftCriGunEffect, _rightGunEffect, _rightCriGunEffect};
  for (ParticleSystem* flash : flashes) flash->node().SetActive(false);
}

void UnitPlayer::EventSkipGunEffet() {
  for (ParticleSystem* flash : _skipGunEffect) flash->Play();
}

void UnitPlayer::EmitGuardSparks() {
  for (std::size_t i = 0; i < _guardEffect.size(); ++i) _guardEffect[i]->Emit(kGuardSparkCounts[i]);
}

void UnitPlayer::PlayGuardBubble() { _guardAnim->Play("Player_Budlebudle"); }

void UnitPlayer::FireballDamaged() { _fireballDamage->Play(); }
void UnitPlayer::MeteoDamaged() { _meteoDamaged->Play(); }
void UnitPlayer::PlayerWindKnifeDamaged() { _windKnifeDamaged->Play(); }
void UnitPlayer::PlayerDeathScytheDamaged() { _deathScytheDamaged->Play(); }
void UnitPlayer::PlayerBombDamaged() { _bombDamaged->Play(); }
void UnitPlayer::PlayerDarkballDamged() { _darkballDamaged->Play(); }
void UnitPlayer::LazerHitEffect() { _lazerHit->Play(); }
void UnitPlayer::BatHitEffect() { _batHit->Play(); }

void UnitPlayer::WolfDamaged() {
  // Takes the animators in turn, so the list must not be empty.
  Animator& bite = *_wolfAffackAnim[wolfAttackOrder++ % _wolfAffackAnim.size()];
  bite.node().Restart();
  bite.Play("Attack");
}

void UnitPlayer::DisplayAdsBuff() {
  _adsShieldCount = _passiveEffect._shieldUp;
  if (PassiveManager::Instance()->AdsBuffFlag()) _adsShieldCount += Data()._gameSettings._adsShieldCount;
  if (_adsShieldCount <= 0) return;

  _adShieldEffectLine->SetActive(true);
  for (int i = 0; i < _adsShieldCount; ++i) {
    _adShieldEffect.push_back(_adShieldEffectLine->Instantiate(_adShieldObject).Get<Animator>());
  }
  AdsShieldEffectPlay();
}

/// Spaces the shields that are left evenly round their orbit.
void UnitPlayer::AdsShieldEffectPlay() {
  const auto count = static_cast<float>(_adShieldEffect.size());
  // Four shields start at 0, 0.25, 0.5 and 0.75; once one breaks, the other three restart at 0,
  // 1/3 and 2/3. An empty list never reaches the division.
  for (float place = 0; Animator * shield : _adShieldEffect) shield->Play("Shield_Play", place++ / count);
  if (_adShieldEffect.empty()) _adShieldEffectLine->SetActive(false);
}

// Needs at least one shield, which UnguardedBlow checks through the count. The broken one leaves
// the list before the rest are spaced again, so losing the last also hides the orbit line.
void UnitPlayer::BreakShield() {
  --_adsShieldCount;
  PlaySFX("SFX_shield_break");
  _adShieldEffect.back()->node().SetActive(false);
  _adShieldEffect.pop_back();
  _adShieldCrashEffect->Play();
  AdsShieldEffectPlay();
  PlayGuardBubble();
}

}  // namespace vorne
