/*
 * Carries a run from its first landing onwards by way of two stored states, the current one and
 * the one behind a pause. _gameState() checks a request, applies its side effects and stores it;
 * StoreState() alone skips the effects. While paused, a request only replaces the state to resume
 * in, and its effects follow in Resume().
 */
#include "battle/flow/GameManager.h"

#include <utility>

#include "battle/scenery/BackgroundChanger.h"
#include "battle/units/UnitPlayer.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "foundation/SceneIndex.h"
#include "foundation/data/DataManager.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/services/TrackingManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/DataIOManager.h"
#include "interface/hud/UIManager.h"

namespace vorne {
namespace {

using enum E::GAMESTATE;

bool CanPauseIn(E::GAMESTATE state) {
  return state != READY && state != OVER && state != BOSS_APPEAR && state != BOSS_DEAD && state != JUMP &&
         state != TIMEOUT;
}

}  // namespace

void GameManager::OnCreate() {
  if (!ClaimInstance()) return;
  SoundManager::Instance()->PlayBGMSound("BGM_Battle");
  SoundManager::Instance()->SetVolBGMSound(true);
  DataIOManager::LoadBaseAll();

  Data()._run = {.owner = this,
                 .isInPlay = [this] { return gameState == PLAY; },
                 .gold = [this] { return _currentCoin; }};
  World::Get().appPaused.Subscribe(this, &GameManager::OnAppPause);
  World::Get().sceneEnding.Subscribe(this, &GameManager::CollectFlyingCoins);
}

void GameManager::StartUp() {
  Popups().Clear();
  const int gold = Data().CoinBeforeShowEnding();
  const int kills = Data().KillBeforeShowEnding();
  // Both must be set: gold without kills, or kills without gold, starts an ordinary run.
  const bool endless = gold != 0 && kills != 0;
  if (endless) {
    ReturnFromEnding(gold, kills);
  } else {
    BackgroundChanger::Instance()->ImageChange(BackgroundChanger::kCurrentTheme);
    StoreState(READY);
  }
  _playerObject->SetActive(false);
  StartCameraShake();
  StartRoutine(endless ? WaitPlayerLandingForEndless() : WaitPlayerLanding());
}

Routine GameManager::WaitPlayerLanding() {
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  _playerObject->SetActive(true);
  _testPlayer->PlayerJumpDownAction();
}

Routine GameManager::WaitPlayerLandingForEndless() {
  co_await WaitPlayerLanding();
  _gameReady = true;
}

void GameManager::ReadyToStart() {
  _gameReady = true;
  // The request is cleared as it is read, so it holds for one run.
  const bool replay = std::exchange(Data()._replayTutorial, false);
  if (!replay && Platform::Get().Prefs().GetInt("Tutorial") != 0) {
    _uiMgr->TutorialBtnBlockDisable();
    Popups()._backKeyDefaultState = false;
    Popups().DefaultBackKeyDelegate.Subscribe(this, &GameManager::SkipBackKeyDelegate);
    _uiMgr->ActiveSkip([this] { OnSkipChosen(); });
    return;
  }
  if (!replay) TrackingManager::TrackTutorialStart();
  _uiMgr->SkipEffectBGOffDirect();
  StoreState(TUTORIAL);
  BeforeTutorial();
  // Must come before the flag is set, which turns the method into a no-op; that way the later call
  // in GameStart() does not subscribe the handler a second time.
  AddBackKeyDelegate();
  _isTutorialBackkey = true;
}

void GameManager::GameStart() {
  _uiMgr->DisplayStageName();
  StartRoutine(StartSummonWaitForSeconds(kSummonDelay));
  _gameState(PLAY);
  AddBackKeyDelegate();
  _testPlayer->DisplayAdsBuff();
  PlayerTalk(E::Index(E::TT_TYPE::BATTLE_START));
}

Routine GameManager::StartSummonWaitForSeconds(float time) {
  co_await Seconds{time};
  _enemyManager->SummonStart();
}

void GameManager::Restart() {
  Time::SetScale(1);
  World::Get().LoadScene(kBattleScene);
  Log::Info("GameManager - Restart()");
}

// ---- State

bool GameManager::CanEnter(E::GAMESTATE state) const {
  return gameState == TIMEOUT ? state == OVER : gameState != OVER;
}

bool GameManager::StoreState(E::GAMESTATE state) {
  if (!CanEnter(state)) return false;
  (_testPaused ? _prevGameState : gameState) = state;
  // Focus lost in BOSS_APPEAR leaves a pause owed; when PLAY is stored next, it is paused here.
  // The debt is cleared before Pause() runs, because that comes back through this method with
  // PAUSED.
  if (CanPauseIn(state) && std::exchange(_pauseOwed, false) && !_testPaused) Pause();
  return true;
}

void GameManager::_gameState(E::GAMESTATE state) {
  if (!CanEnter(state)) return;
  if (!_testPaused) ChangeGameState(state);
  StoreState(state);
}

void GameManager::ChangeGameState(E::GAMESTATE toState) {
  if (toState == PAUSED) Time::SetScale(0);
  if (toState == PLAY) SetTimeScale(1);
  if (toState == OVER) CloseRun();
}

void GameManager::SetTimeScale(float scale) {
  if (_testPaused) {
    // Kept for Resume(), as setting it now would set the paused game moving.
    _prevTimeScale = scale;
  } else {
    Time::SetScale(scale);
  }
}

// ---- Pause

void GameManager::OnGamePause() {
  if (_testPaused) {
    Resume();
  } else if (CanPauseIn(gameState)) {
    Pause();
  } else {
    _uiMgr->ShowResult(false);
  }
}

void GameManager::Pause() {
  // Scale and state are noted first, because entering PAUSED overwrites both. _testPaused is set
  // only after that: set earlier, it would send PAUSED to _prevGameState and leave the clock
  // running.
  _prevTimeScale = Time::Scale();
  _prevGameState = gameState;
  _gameState(PAUSED);
  _testPaused = true;
  _uiMgr->ShowResult(true);
}

void GameManager::Resume() {
  // Cleared first, so that _gameState() below writes the real state and applies its effects. PLAY
  // then sets the scale to 1 whatever was saved, while TUTORIAL keeps the saved one.
  _testPaused = false;
  Time::SetScale(std::exchange(_prevTimeScale, 1.0f));
  _gameState(_prevGameState);
  _uiMgr->ShowResult(false);
}

void GameManager::OnAppPause(bool pause) {
  // OnGamePause() toggles, so without the test on _testPaused a loss of focus would resume a
  // paused game. If the game is still not paused afterwards, the state forbade it and the pause is
  // owed; regaining focus clears the debt.
  if (pause && !_testPaused) OnGamePause();
  // A window in the background keeps running, and the fight must not begin with nobody there.
  _pauseOwed = pause && !_testPaused;
}

void GameManager::InGameBackKeyDelegate(bool /*state*/) { OnGamePause(); }

void GameManager::AddBackKeyDelegate() {
  if (!_isTutorialBackkey)
    Popups().DefaultBackKeyDelegate.Subscribe(this, &GameManager::InGameBackKeyDelegate);
}

void GameManager::DeleteBackKetDelegate() {
  Popups().DefaultBackKeyDelegate.Unsubscribe(this, &GameManager::InGameBackKeyDelegate);
}

}  // namespace vorne
