/*
 * Ends a run and leads to its result screen. GameTimeOut plays the death and stores the timeout
 * state; CloseRun settles the coins and then either offers an advert or opens the result. Both
 * ways meet in OpenResult, which records achievements and analytics before the HUD shows the
 * totals.
 */
#include "battle/flow/GameManager.h"
#include "battle/units/UnitPlayer.h"
#include "engine/core/Random.h"
#include "foundation/data/DataManager.h"
#include "foundation/popup/AdvertOffer.h"
#include "foundation/services/TrackingManager.h"
#include "foundation/sound/SoundManager.h"
#include "interface/hud/UIManager.h"
#include "progression/achievement/AchievemantController.h"
#include "progression/achievement/AchievemantManager.h"

namespace vorne {

using enum E::GAMESTATE;

void GameManager::GameTimeOut() {
  if (HasEnded()) return;
  if (_testPaused) Resume();
  // The state is still the one in which time ran out, as TIMEOUT is stored last. Stored earlier,
  // it would hide the close-up that has to be undone here.
  if (gameState == BOSS_APPEAR || gameState == BOSS_DEAD) AbandonBossCloseUp();

  _testPlayer->TimeOutDead();
  // Before the HUD's routines are stopped, so that no idle line follows the last words.
  PlayerTalk(E::Index(E::TT_TYPE::BATTLE_DIE));
  _uiMgr->CutStoryShort();
  MoveCamera(CameraZoomIn());
  StoreState(TIMEOUT);
}

void GameManager::GameOver() { _gameState(OVER); }

void GameManager::CloseRun() {
  // Coins still in the air pay first, so that the tracked gold and the result include them.
  CollectFlyingCoins();
  TrackingManager::TrackGoldGain(_currentCoin, TrackingManager::GoldGainType::Ingame);
  if (!SetActiveGoldPopUp()) OpenResult(false);
}

bool GameManager::SetActiveGoldPopUp() {
  SoundManager::Instance()->StopBGMSFXSound();
  DeleteBackKetDelegate();
  // A run without coins gets no offer. At a rate of 30, a roll of 29 makes the offer and a roll of
  // 30 does not.
  if (_currentCoin == 0 || Random().Int(0, 100) >= Data()._gameSettings._adRatebuff) return false;

  // Once the offer is open, the answer opens the result, and the true returned below keeps
  // CloseRun from opening it too. Backing out and failure are not tracked as views.
  AdvertOffer::Open(this, "Gold_0", "GoldPopUp", [this](AdvertOffer::Outcome outcome) {
    using enum AdvertOffer::Outcome;
    if (outcome == BackedOut) return ShowResultMenuDelegate();
    if (outcome != Failed) TrackingManager::TrackAdView(_gameScore, outcome == Watched);
    OpenResult(outcome == Watched);
  });
  return true;
}

void GameManager::ShowResultMenuDelegate() {
  OpenResult(false);
  Log::Info("ShowResultDelegate");
}

void GameManager::OpenResult(bool coinAd) {
  AchievemantManager& achievements = *AchievemantManager::Instance();
  achievements.CheckArchievemant(E::ACHIEVEMANT::PLAYCOUNT, 1);
  achievements.CheckArchievemant(E::ACHIEVEMANT::GOLDEARN, _currentCoin);
  if (coinAd) achievements.CheckDailyAchieve(E::ACHIEVEMANT::ADVIEW, 1);
  AnalyticsManager::GameOver(Data()._stageData.at(_gameStage)._name, _gameScore,
                             Data()._weaponData.at(Data().PlayerEquipID())._name, _currentCoin);

  // The mask is optional and may be null.
  if (_eliseMask) _eliseMask->SetActive(false);
  _uiMgr->ShowResult(_gameScore, _currentCoin, coinAd);
  _uiMgr->_achievement->CheckAchievement();
}

}  // namespace vorne
