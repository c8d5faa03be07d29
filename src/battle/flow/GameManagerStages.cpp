/*
 * Turns the score into stages and waves, and brings a run to a later point by replaying kills.
 * GameScore and ReplayKill both go through CheckGameStage, which loads the gauge's new rates and,
 * where a stage opens a wave, starts the player's jump or marks the ending. In the SKIP state
 * waves are counted without jumps, which is what lets SkipDirect and ReturnFromEnding run through
 * many of them at once.
 */
#include <fmt/format.h>

#include "battle/flow/GameManager.h"
#include "battle/gauge/DarkGauge.h"
#include "battle/scenery/BackgroundChanger.h"
#include "battle/units/UnitPlayer.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "foundation/data/DataManager.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/sound/SoundManager.h"
#include "interface/hud/UIManager.h"
#include "interface/skipmap/SkipMinimapController.h"

namespace vorne {
namespace {

using enum E::GAMESTATE;

constexpr int kKillsPerPendantPiece = 100;

constexpr int kSkipBatches = 13;
constexpr float kSkipBatchSeconds = 0.1f;
/// In front of the skip's dark backdrop.
constexpr float kSkipDepth = -14;

}  // namespace

void GameManager::GameScore(int score) {
  // The score is stored first because CheckGameStage reads the field. Listeners hear of it last,
  // when stage and wave already fit.
  _gameScore = score;
  CheckGameStage();
  OnScoreChanged.Fire(_gameScore);
}

int GameManager::GetStageTheme() const {
  return WaveTheme(_gameWave, static_cast<int>(Data()._stageSplit.size()));
}

// Moves on by one stage at most per call, so a score has to climb kill by kill to pass through
// each stage. With a clear score of 10, a score of 9 changes nothing and 10 moves on. The last
// stage is not left.
void GameManager::CheckGameStage() {
  const std::vector<StageData>& stages = Data()._stageData;
  if (_gameScore < stages[_gameStage]._clearScore || _gameStage + 1 >= std::ssize(stages)) return;
  const StageData& stage = stages[++_gameStage];
  _darkGauge->SetGaugeInfo(stage);

  if (_gameWave >= std::ssize(Data()._stageSplit)) return;
  for (const StageGoldMonster& split : Data()._stageSplit) {
    if (split._stageSplit != stage._name) continue;
    ++_gameWave;
    // Looks behind a pause, so a skip that is paused still counts as a skip and starts no jump.
    if (StateBehindPause() == SKIP) continue;
    if (_gameScore != kEndingScore) {
      StartRoutine(PlayerJumpAction());
    } else if (StoreState(JUMP)) {
      // Nobody jumps, but leaving play at once keeps the gauge from ending a run that is won.
      _endingMarked = true;
      Data().CoinBeforeShowEnding(_currentCoin);
      Data().KillBeforeShowEnding(_gameScore);
    }
  }
}

Routine GameManager::PlayerJumpAction() {
  // JUMP is claimed before the wait, so the gauge stands still while a boss or the pendant's
  // animation holds the jump back.
  if (!StoreState(JUMP)) co_return;
  while (_enemyManager->_bossAppear || _enemyManager->_pendantAnimationFlag) co_await EndOfFrame{};
  _testPlayer->PlayerJumpUpAction();
}

Routine GameManager::GainPendantParts() {
  // On a multiple of 100 the boss must be gone first, which is looked at every 1.5 seconds.
  if (_gameScore % kKillsPerPendantPiece == 0) {
    while (_enemyManager->_bossAppear) co_await Seconds{1.5f};
  }
  co_await NextFrame{};
  StartRoutine(PlayerJumpAction());
}

void GameManager::StartNextWave() {
  _uiMgr->DisplayStageName();
  StartRoutine(StartNextSummon());
}

Routine GameManager::StartNextSummon() {
  co_await Seconds{kSummonDelay};
  _enemyManager->SummonReStart();
}

void GameManager::GetPendantName() {
  if (HasEnded()) return;
  // Less one, so that the hundredth kill still belongs to the first piece: 100 gives "Piece0" and
  // 200 gives "Piece1".
  _pendantsAnim->SetTrigger(fmt::format("Piece{}", (_gameScore - 1) / kKillsPerPendantPiece));
  _uiMgr->FadeInPendantBlackBG();
}

// ---- Starting further on

void GameManager::OnSkipChosen() {
  const int kills = Data().SkipCount();
  // The handler for backing out of the choice goes before either path, or the back key could start
  // the game a second time.
  Popups().DefaultBackKeyDelegate.Unsubscribe(this, &GameManager::SkipBackKeyDelegate);
  Popups()._backKeyDefaultState = false;
  if (kills == 0) {
    _uiMgr->SkipEffectBGOffDirect();
    GameStart();
    return;
  }
  // The skip can be paused, so the back key must be able to resume it.
  AddBackKeyDelegate();
  _playerObject->depth = kSkipDepth;
  _uiMgr->SkipEffectBGActive(true);
  PlaySFX("SFX_skip_pre");
  _testPlayer->PlayerSkipAction();
  StartRoutine(SkipDirect(kills));
}

void GameManager::SkipBackKeyDelegate(bool /*state*/) {
  Popups().DefaultBackKeyDelegate.Unsubscribe(this, &GameManager::SkipBackKeyDelegate);
  _uiMgr->_skipController->node().SetActive(false);
  _uiMgr->SkipEffectBGOffDirect();
  GameStart();
}

Routine GameManager::SkipDirect(int killCount) {
  StoreState(SKIP);
  MoveCamera(CameraZoomIn());
  co_await Seconds{1.1f};

  // Set before the two routines start, because their loops run while it is true. This routine then
  // waits below until it is cleared.
  _shotEffect = true;
  StartRoutine(BigShot());
  StartRoutine(SmallShot());
  PlaySFX("SFX_skip_after");
  for (int batch = 0; batch < kSkipBatches; ++batch) {
    // Whole division leaves a remainder for the loop below. For 100 kills each batch replays 7,
    // which makes 91, and the last 9 follow at once.
    for (int kill = 0; kill < killCount / kSkipBatches; ++kill) ReplayKill();
    OnScoreChanged.Fire(_gameScore);
    co_await Seconds{kSkipBatchSeconds};
  }
  while (_gameScore < killCount) ReplayKill();
  OnScoreChanged.Fire(_gameScore);

  while (_shotEffect) co_await EndOfFrame{};
  // Longer than the longest pause between hits, 0.03 seconds, so both hit loops can notice the
  // cleared flag.
  co_await Seconds{0.1f};
  BackgroundChanger::Instance()->ImageChange(BackgroundChanger::kCurrentTheme);
  _uiMgr->SkipEffectBGActive(false);
  MoveCamera(CameraZoomOut());
  co_await Seconds{1};

  _playerObject->depth = 0;
  GameStart();
}

Routine GameManager::BigShot() { return ShowSkipHits(&UIManager::SkipAttackEffect); }
Routine GameManager::SmallShot() { return ShowSkipHits(&UIManager::SkipAttackEffectSmall); }

Routine GameManager::ShowSkipHits(void (UIManager::*hit)()) {
  while (_shotEffect) {
    // Not `->*`, which g++ 12 miscompiles on a field under the sanitizers.
    std::invoke(hit, _uiMgr);
    co_await Seconds{CosmeticRandom().Float(0.01f, 0.03f)};
  }
}

void GameManager::ReturnFromEnding(int gold, int kills) {
  SoundManager::Instance()->PlayBGMSound("BGM_Battle");
  StoreState(SKIP);
  // Sets the purse directly. IncreaseGameCoin would add the same gold to the saved coins again.
  CurrentCoin(gold);
  _uiMgr->DisplayCoin();
  for (int kill = 0; kill < kills; ++kill) {
    ReplayKill();
    OnScoreChanged.Fire(_gameScore);
  }
  _uiMgr->TutorialBtnBlockDisable();
  BackgroundChanger::Instance()->ImageChange(BackgroundChanger::kCurrentTheme);
  AddBackKeyDelegate();
}

// Leaves OnScoreChanged to the caller, so that SkipDirect can announce a whole batch at once.
void GameManager::ReplayKill() {
  ++_gameScore;
  CheckGameStage();
  // The wave's boss comes after so many summons, so these count too.
  ++_enemyManager->_summonCount;
}

}  // namespace vorne
