/*
 * Stages a boss's entrance and death around the camera routines. An entrance goes from
 * BossAppearStart through a zoom in and a zoom out to BossAppearEnd or LastBossAppearEnd, which
 * give the HUD back and return the run to play. A death needs the single call BossDeadZoomIn,
 * since its camera routine pulls back by itself. The entrance steps ask StoreState or HasEnded
 * first, so a late cue cannot drag a finished run back into play.
 */
#include <fmt/format.h>

#include <array>
#include <utility>

#include "battle/flow/GameManager.h"
#include "battle/gauge/DarkGauge.h"
#include "battle/units/UnitPlayer.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerTarget.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/LocalText.h"
#include "interface/hud/UIManager.h"

namespace vorne {
namespace {

using enum E::GAMESTATE;

constexpr int kForestTheme = 1;
/// By theme.
constexpr std::array kNicknames{"TEXT_BOSS_NICK_MURMUR", "TEXT_BOSS_NICK_BORMOS",
                                "TEXT_BOSS_NICK_LETHE-LA-TOS", "TEXT_BOSS_NICK_PLUTON"};

// The volume is set before the test for the end, so the pass that reaches the end still applies
// its value. From 0.8 to 0, the halfway pass sets 0.4.
Routine FadeMusic(float from, float to) {
  constexpr float kSeconds = 1;
  for (const Stopwatch watch;;) {
    const float t = watch.Fraction(kSeconds);
    SoundManager::Instance()->SetVolBGMSound(Lerp(from, to, t));
    if (t >= 1) co_return;
    co_await EndOfFrame{};
  }
}

}  // namespace

// ---- Entrance and death

void GameManager::BossAppearStart() {
  // A refused change of state skips the whole entrance, so the gauge gets no relief and the HUD
  // stays.
  if (!StoreState(BOSS_APPEAR)) return;
  _darkGauge->DecreaseGaugeBeforeBoss();
  UIOff();
  _testPlayer->_isAttackBtnHold = false;
  _uiMgr->OnAttackBtnOff();
}

void GameManager::BossAppearZoomIn(Vec2 pos) { MoveCameraForBoss(CameraBossZoomIn(pos, true)); }
void GameManager::BossAppearZoomOut(Vec2 pos) { MoveCameraForBoss(CameraBossZoomOut(pos, true)); }
void GameManager::LastBossAppearZoomIn(Vec2 pos) { MoveCameraForBoss(CameraLastBossZoomIn(pos, true)); }
void GameManager::LastBossAppearZoomOut(Vec2 pos) { MoveCameraForBoss(CameraLastBossZoomOut(pos, true)); }

// A boss zoom that comes after the end is dropped here. MoveCamera would otherwise stop the zoom
// onto the player that GameTimeOut has begun.
void GameManager::MoveCameraForBoss(Routine move) {
  if (!HasEnded()) MoveCamera(std::move(move));
}

bool GameManager::EndBossEntrance() {
  if (HasEnded()) return false;
  UIOn();
  _gameState(PLAY);
  return true;
}

void GameManager::BossAppearEnd() {
  if (EndBossEntrance()) _uiMgr->DialogueBoss();
}

void GameManager::LastBossAppearEnd() {
  if (!EndBossEntrance()) return;
  _uiMgr->DialoguePlayerToLastBoss();
  // PlayerJumpAction and GainPendantParts wait for as long as this flag is set.
  _enemyManager->_bossAppear = true;
}

void GameManager::BossDeadZoomIn(Vec2 pos) {
  if (StoreState(BOSS_DEAD)) MoveCamera(CameraBossZoomIn(pos, false));
}

// Undoes what either kind of close-up may have changed. GameTimeOut needs it because a camera
// routine that is stopped midway does not reach its own clean-up, which would leave time slowed
// and the HUD hidden.
void GameManager::AbandonBossCloseUp() {
  SetTimeScale(1);
  _bossBg->SetActive(false);
  EventBossNameDisplayEnd();
  ShowForestFog(true);
  UIOn();
}

Vec2 GameManager::GetBossHead() const { return _enemyManager->_bossEnemy->_bossHead->WorldPosition(); }

// ---- What a close-up hides and shows

void GameManager::ShowHud(bool shown) {
  // Alpha leaves the HUD's node active, so the effects and the buttons have to be switched one by
  // one.
  _uiObject->alpha(shown ? 1 : 0);
  for (Node* effect : _uiEffectObject) effect->SetActive(shown);
  for (PointerTarget* button : _uiBtnEnable) button->interactable = shown;
}

void GameManager::ShowForestFog(bool shown) {
  if (GetStageTheme() != kForestTheme) return;
  for (Node* fog : _boss2EFrogffect) fog->SetActive(shown);
}

// Reading the flag clears it: a second call for the same boss returns false.
bool GameManager::IsLastBoss() { return std::exchange(_isLastBoss, false); }

void GameManager::ShowBossName() {
  _bossNameDes->node().SetActive(true);
  if (IsLastBoss()) {
    _bossNameAnim->SetTrigger("LastBoss");
    _bossNameDes->text(LocalText("TEXT_BOSS_NICK_BAAL"));
    return;
  }
  const int theme = GetStageTheme();
  // Triggers count from one and names from zero, so theme 2 fires "Boss3" and takes the third
  // name. A theme past the end of the table keeps the text that was there.
  _bossNameAnim->SetTrigger(fmt::format("Boss{}", theme + 1));
  if (theme < std::ssize(kNicknames)) _bossNameDes->text(LocalText(kNicknames[theme]));
}

void GameManager::EventBossNameDisplayEnd() {
  _bossNameDes->node().SetActive(false);
  _bossCanvas->SetActive(false);
}

// ---- The statue

void GameManager::AppearStoneElise() {
  if (!HasEnded()) _stoneElise->node().SetActive(true);
}

void GameManager::UnlockStoneElise() {
  if (HasEnded()) return;
  DeleteBackKetDelegate();
  _stoneElise->SetTrigger("Unlock");
  if (SoundManager::Instance()->GetVolBGMSound() > 0) StartRoutine(StartEndingBGM());
}

Routine GameManager::StartEndingBGM() {
  // Read before the first fade, which brings the volume to 0, because the second fade has to climb
  // back to it.
  const float volume = SoundManager::Instance()->GetVolBGMSound();
  co_await FadeMusic(volume, 0);
  co_await Seconds{4};
  SoundManager::Instance()->PlayBGMSound("BGM_Ending");
  co_await FadeMusic(0, volume);
}

}  // namespace vorne
