/*
 * Decides when the gunner may change state and carries him from his start to his death. OnStart
 * writes change-point and end events into his clips. Requests for a state go through
 * PlayerStateChange, which admits one if the current clip has passed its change point or the new
 * state ranks higher. The clips answer with events: EventCanChangeState can open that gate, and
 * EventChangeState leads back to idle or guard. The jump between waves and the game over after his
 * death are driven by clip events too.
 */
#include "battle/units/UnitPlayer.h"

#include <stdexcept>
#include <utility>

#include "battle/flow/GameManager.h"
#include "battle/units/CounterSuccessManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "foundation/sound/SoundManager.h"
#include "interface/hud/UIManager.h"

// The gunner's start, his keys, the gate on his states, and his entrances and exits.
namespace vorne {
namespace {

using enum E::UNITSTATE;

constexpr float kForceTouchPressure = 6;
constexpr float kSecondsBeforeJump = 1;
constexpr float kSecondsToTakeOff = 0.3f;
constexpr float kSecondsOffScreen = 0.35f;

constexpr const char* kChangePointEvent = "EventCanChangeState";
constexpr const char* kEndEvent = "EventChangeState";
/// Clips that never end, or that bring both events with them.
constexpr std::array kClipsLeftAlone{"Dead", "GuardOn", "Guard", "GuardOff", "JumpDown"};
/// Clips that only a higher rank may cut short.
constexpr std::array kClipsWithoutChangePoint{"Damaged", "JumpUp", "SkipAction"};

bool IsAmong(std::string_view key, const auto& keys) { return std::ranges::find(keys, key) != keys.end(); }

/// "Attack1" from "Player_Attack1".
std::string KeyOfClip(const std::string& name) {
  const std::size_t mark = name.find('_');
  if (mark == std::string::npos) throw std::runtime_error("the player's clip " + name + " names no state");
  const std::string rest = name.substr(mark + 1);
  // A second underscore ends the key, so a name such as Player_Attack1_Left would also give
  // Attack1.
  return rest.substr(0, rest.find('_'));
}

bool IsPressedHard() {
  const auto isHard = [](const auto& touch) { return touch.second >= kForceTouchPressure; };
  try {
    return std::ranges::any_of(World::Get().input().Touches(), isHard);
  } catch (const std::runtime_error& error) {
    Log::Info(std::string("caught ") + error.what());
    return false;
  }
}

}  // namespace

void UnitPlayer::OnStart() {
  CollectRenderers();
  EventSwapToNormalWeapon();
  _crptParticle->Stop();
  TakeLoadout();
  AddClipEvents();
  Game().InitSkillGauge(SkillShotReloadCalc());
  Skillgauge(0);
}

const auto& UnitPlayer::_animation() const { return _animator->clips(); }

void UnitPlayer::AddClipEvents() {
  for (const Animator::PlayedClip& clip : _animation()) {
    const std::string key = KeyOfClip(clip.name);
    // Looked up even for the clips skipped below, so the key of each clip needs a row in the state
    // table, or StateRow throws.
    const float changePoint = ChangePoint(key, clip.length);
    if (IsAmong(key, kClipsLeftAlone)) continue;

    const bool hasChangePoint = std::ranges::any_of(clip.events, [&](const ClipEvent& event) {
      return event.name == kChangePointEvent && Approximately(event.time, changePoint);
    });
    if (!hasChangePoint && !IsAmong(key, kClipsWithoutChangePoint)) {
      _animator->AddEvent(clip.name, {changePoint, kChangePointEvent});
    }
    // Here the name alone counts, so a clip may place its own end event at any time.
    if (std::ranges::find(clip.events, kEndEvent, &ClipEvent::name) == clip.events.end()) {
      _animator->AddEvent(clip.name, {clip.length, kEndEvent, key});
    }
  }
}

/// Attack speed works by letting the next shot cut into the last one's clip sooner.
float UnitPlayer::ChangePoint(std::string_view key, float clipLength) const {
  const float tabled = StateRow(key)._stateChangeTime;
  // A 0.6 second clip at an attack speed of 2 opens at 0.3 seconds. At 0.5 it would be 1.2, so the
  // clip's length caps it.
  return std::min(IsShot(StringToState(key)) ? clipLength / AttackSpeedPerSecCalc() : tabled, clipLength);
}

bool UnitPlayer::IsShot(E::UNITSTATE state) {
  constexpr std::array kShots{ATTACK, ATTACK_2, ATTACK_3, ATTACK_4, ATTACK_5, CRITICAL_1, CRITICAL_2};
  return std::ranges::find(kShots, state) != kShots.end();
}

void UnitPlayer::OnUpdate() {
  // Comes before the shot, so a press of Z reaches OnUnitAttack in the same frame. The hold stays
  // set behind a guard, and firing resumes once _isShieldClick is cleared.
  ReadKeys();
  if (_isAttackBtnHold && !_isShieldClick) OnUnitAttack();
}

/// A key does what its button does, so the tutorial's blockers stop it too. No key lets go of the trigger.
void UnitPlayer::ReadKeys() {
  const Input& input = World::Get().input();
  const auto pressed = [&](Key key, int button) {
    return input.WentDown(key) && !Game().IsButtonBlocked(button);
  };

  // The skill comes first: if A and Z go down together, Z is ignored unless A is blocked.
  if (pressed(Key::A, UIManager::ETUTOBLOCK_SKILL)) {
    OnUnitAttackA();
  } else if (pressed(Key::Z, UIManager::ETUTOBLOCK_ATTACK)) {
    OnUnitAttackB();
  }
  if (pressed(Key::D, UIManager::ETUTOBLOCK_SHIELD)) {
    OnUnitGuard();
  } else if (input.WentUp(Key::D)) {
    // Not subject to the blocker, so a guard raised before the button was blocked can still be let
    // go.
    OnUnitGuardRelease();
  }
}

bool UnitPlayer::TakesCommands() {
  return Game()._gameState() == E::GAMESTATE::PLAY || Game()._gameState() == E::GAMESTATE::TUTORIAL;
}

void UnitPlayer::OnLateUpdate() {
  if (!IsPressedHard()) return;
  if (!Game().IsButtonBlocked(UIManager::ETUTOBLOCK_SKILL)) ForceTouch();
  _isCheck3DTouch = false;
}

void UnitPlayer::OnUnitAttackA() {
  _lastCommand = "A";
  OnSkillAttack();
}

void UnitPlayer::OnUnitAttackB() {
  _lastCommand = "B";
  _isAttackBtnHold = true;
}

void UnitPlayer::ForceTouch() {
  Platform::Get().Host().Vibrate();
  OnSkillAttack();
}

bool UnitPlayer::CanPlayerStateChange(E::UNITSTATE state) const {
  // Idle needs no rank, but is refused when he is idle already, so the idle clip's own end event
  // does not trigger it again.
  if (state == IDLE) return _state != IDLE;
  // Equal ranks have to wait for the change point; only a higher one may cut in before it.
  return _canChangeState || CheckStateRank(_state, state) > 0;
}

bool UnitPlayer::PlayerStateChange(E::UNITSTATE state) {
  if (!CanPlayerStateChange(state)) return false;
  if (!CBaseUnit::PlayerStateChange(state)) return true;

  if (state == SATTACK_1 || state == SATTACK_2 || state == SATTACK_3) {
    _animator->speed = SkillAttackSpeedCalc();
  } else {
    const bool hasted = _spdUpBuff && IsShot(state);
    // A counter keeps the speed it finds.
    if (state != COUNT_ATTACK) _animator->speed = hasted ? AttackSpeedAfterJustGuardCalc() : 1;
    // Whatever cuts a skill shot short takes its protection away with its gun.
    _isNoDamageMode = false;
    EventSwapToNormalWeapon();
  }
  if (_animator->GetBool(kGuardBool)) PlaySFX("SFX_GuardOn");
  return true;
}

void UnitPlayer::EventCanChangeState() {
  if (!_isGuardMode) _isCounterAttack = false;
  if (!_isNoDamageMode || !_isShieldClick) {
    _canChangeState = true;
    _isNoDamageMode = false;
    return;
  }

  // The guard was pressed during the skill shot, and has had to wait until now.
  _isShieldClick = false;
  // The button was let go while the skill shot held the guard back, so the waiting guard is
  // dropped.
  if (std::exchange(_isGuardReleaseWhileSkillShot, false)) return;
  _isNoDamageMode = false;
  OnUnitGuard();
}

void UnitPlayer::EventChangeState() {
  if (!_isGuardMode) {
    _isCounterAttack = _isShieldClick = _isDamaged = _isNoDamageMode = false;
    PlayerStateChange(IDLE);
    return;
  }

  if (std::exchange(_isCounterAttack, false)) {
    if (_animator->StateName() == kGuard) return;
    // With the mode off, a new GUARD request runs in full in CBaseUnit instead of merely replaying
    // the clip.
    _isGuardMode = false;
  } else if (_isDamaged) {
    _isGuardMode = _isDamaged = false;
    // Set directly, without a trigger, so that the next state is ranked against IDLE and not
    // against the hit.
    _state = IDLE;
  } else if (_isNoDamageMode) {
    _isNoDamageMode = false;
    _canChangeState = true;
  }
  EventGuardOn();
}

void UnitPlayer::PlayerJumpUpAction() {
  // Otherwise OnUpdate would go on asking for shots during the jump.
  _isAttackBtnHold = false;
  _counterSuccessMgr->node().SetActive(false);
  StartRoutine(ReadyToJump());
}

Routine UnitPlayer::ReadyToJump() {
  co_await Seconds{kSecondsBeforeJump};
  PlayerStateChange(JUMPUP);
  co_await Seconds{kSecondsToTakeOff};
  PlaySFX("SFX_thud");
  PlaySFX("SFX_whik");
}

void UnitPlayer::EventPlayerJumping() {
  Game().ShowWave();
  StartRoutine(WaitShowWave());
}

Routine UnitPlayer::WaitShowWave() {
  co_await Seconds{kSecondsOffScreen};
  PlayerJumpDownAction();
}

void UnitPlayer::PlayerJumpDownAction() {
  PlaySFX("SFX_whik");
  PlayerStateChange(JUMPDOWN);
}

void UnitPlayer::EventShowLandingEffect() {
  _ladingEffect->node().Restart();
  PlaySFX("SFX_groundshake");
}

void UnitPlayer::EventPlayerLanding() {
  _counterSuccessMgr->node().SetActive(true);
  // Until the game is ready, a landing only reports that he has arrived and opens no wave.
  if (!Game()._gameReady) return Game().ReadyToStart();
  Game().StartNextWave();
  Game()._gameState(E::GAMESTATE::PLAY);
}

void UnitPlayer::PlayerSkipAction() { PlayerStateChange(SKIPACTION); }

void UnitPlayer::Die(E::UNITSTATE death) {
  PlayerSetOriginalColor();
  PlayerStateChange(death);
  // Comes last, because CBaseUnit refuses every change once this is false, the death state
  // included.
  _isLive = false;
}

void UnitPlayer::DeadEffect() {
  PlayerSetOriginalColor();
  PlaySFX("SFX_PlayerDead");
  PlaySFX("SFX_CrptSound");
  _crptParticle->Play();
  Game().CameraShakeDead();
}

// The game over waits for this event, so the death clip has to carry it; AddClipEvents does not
// add it.
void UnitPlayer::EventTimeOutDeadAnimFinish() {
  _crptParticle->Stop();
  Game().GameOver();
}

}  // namespace vorne
