/*
 * Runs the result screen, from paying out doubled coins to leaving for the next run or the title.
 * OnShow takes over the back key, and DisplayResult fills the screen and sets _hasResult, without
 * which the restart and title buttons do nothing. StartDoubling works out how many doublings the
 * animation promises, and IncreaseCoinDouble pays them one by one; OnHide pays the rest if the
 * player leaves early. A restart may first offer a blessing in return for an advert.
 */
#include "interface/result/GameResultManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "foundation/SceneIndex.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PassiveManager.h"
#include "foundation/popup/AdvertOffer.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/services/TrackingManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/Numbers.h"
#include "interface/result/ResultClipEvents.h"
#include "progression/achievement/AchievemantManager.h"

namespace vorne {
namespace {

void LeaveFor(SceneIndex scene) {
  // Resets the time scale first, so the next scene does not start with a slowed or stopped clock.
  Time::SetScale(1);
  World::Get().LoadScene(scene);
}

void StartNextRun(std::string_view logLine) {
  PlaySFX("SFX_game_start");
  Log::Info(logLine);
  LeaveFor(kBattleScene);
}

}  // namespace

void GameResultManager::OnShow() {
  for (Node* control : _inGameButton) control->SetActive(false);
  Popups()._backKeyDefaultState = true;
  Popups().DefaultBackKeyDelegate.Subscribe(this, &GameResultManager::BackKeyDelegate);
  Data().CheckCoinUseable();
}

// The screen is hidden only with its scene, so this covers every way out, closing the game included.
void GameResultManager::OnHide() {
  while (_doublingsOwed > 0) IncreaseCoinDouble();
}

void GameResultManager::OnUpdate() {
  // Read anew on each update, so coins added by a doubling show up without a further call.
  _userCoinText->text(std::to_string(Data()._coin()));
  _userACoinText->text(std::to_string(Data()._aCoin()));
}

void GameResultManager::DisplayResult(int score, int coin, bool coinAd) {
  _hasResult = true;
  _LastCoin = coin;
  if (IsFirstResult()) {
    _tutorialWeaponNotice->SetActive(true);
    _tutorialShopNotice->SetActive(true);
  }
  SoundManager::Instance()->PlayBGMSoundOnce("BGM_gameover");

  _playBestScore = false;
  // Read before the new score is stored, so the screen shows the best from before this run. A
  // score that only equals it is not stored.
  _bestScore = Data()._highScore();
  if (_bestScore < score) Data()._highScore(score);

  _coinText->text(std::to_string(coin));
  StartDoubling(coinAd);

  _bestText->text(std::to_string(_bestScore));
  PlaceBestSign();
  // Before the count starts, since a count to 0 ends at once and checks whether a review is due.
  CountResult();
  StartRoutine(ScoreUpdate(score));
}

void GameResultManager::StartDoubling(bool coinAd) {
  const std::string_view trigger = coinAd ? "CoinDoubleAd" : "CoinDouble";
  _coinState->node().SetActive(true);
  _coinState->SetTrigger(trigger);
  for (const Animator::PlayedClip& clip : _coinState->clips()) {
    if (clip.name != trigger) continue;
    // Counts the doubling events in the clip named like the trigger. Two such events mean two
    // doublings owed, whether or not the clip gets to play to its end.
    _doublingsOwed = static_cast<int>(std::ranges::count(clip.events, CoinDoubler::kEvent, &ClipEvent::name));
  }
}

void GameResultManager::IncreaseCoinDouble() {
  // Lowering the debt is also what ends the loop in OnHide.
  --_doublingsOwed;
  Data().AddCoin(_LastCoin);
  TrackingManager::TrackGoldGain(_LastCoin, TrackingManager::GoldGainType::Ad_double);
  // The amount just added is doubled for the next call: from 100, two calls add 100 and 200, and
  // the text ends at 400. The multiplication saturates, so a huge amount cannot wrap around.
  _LastCoin = SaturatingMultiply(_LastCoin, 2);
  _coinText->text(std::to_string(_LastCoin));
}

void GameResultManager::OnReStart() {
  if (!_hasResult) return;
  // The back key must not lead to the title while the offer is open or the next run is loading.
  StopListeningToBackKey();
  // The setting works as a percentage: at 30, draws from 0 to 29 open the offer, and at 0 none
  // does.
  if (Random().Int(0, 100) < Data()._gameSettings._adRatebuff)
    OfferBlessing();
  else
    StartNextRun("GameResultManager - OnRestart()");
}

void GameResultManager::OfferBlessing() {
  // Watching the advert grants the buff and counts toward the daily achievement. A failed or
  // declined advert starts the run without either.
  const auto settled = [this](AdvertOffer::Outcome outcome) {
    using enum AdvertOffer::Outcome;
    switch (outcome) {
      case Watched:
        PassiveManager::Instance()->AdsBuffFlag(true);
        AchievemantManager::Instance()->CheckDailyAchieve(E::ACHIEVEMANT::ADVIEW, 1);
        return StartNextRun("GameResultManager - OnRestart() - CompleteAction");
      case Failed: return StartNextRun("GameResultManager - OnRestart() - FaieldAction");
      case Declined: return StartNextRun("GameResultManager - OnRestart() - OnCancel()");
      case BackedOut:
        // Backing out before accepting still starts the run, though without the start sound.
        if (!_blessingAccepted) return StartGameDelegate();
        // It was the failure notice that was closed, and the player is back on this screen.
        _blessingAccepted = false;
        return Popups().DefaultBackKeyDelegate.Subscribe(this, &GameResultManager::BackKeyDelegate);
    }
  };
  // Lets the handler above tell backing out of the offer from closing a later notice.
  const auto accepted = [this] { _blessingAccepted = true; };
  AdvertOffer::Open(this, "Buff_0", "RateBuff2", settled, accepted, AdvertOffer::SecondButton::Declines);
}

void GameResultManager::StartGameDelegate() {
  Log::Info("StartGameDelegate");
  LeaveFor(kBattleScene);
}

void GameResultManager::OnToTitle() {
  if (!_hasResult) return;
  StopListeningToBackKey();
  PlaySFX("SFX_bt_ok");
  LeaveFor(kTitleScene);
}

// Leaves just as the title button does, so it too is ignored until there is a result.
void GameResultManager::BackKeyDelegate(bool) { OnToTitle(); }

void GameResultManager::StopListeningToBackKey() {
  Popups().DefaultBackKeyDelegate.Unsubscribe(this, &GameResultManager::BackKeyDelegate);
}

void GameResultManager::OnShowLeaderboard() { PlaySFX("SFX_bt_ok"); }
void GameResultManager::OnEveryplay() { PlaySFX("SFX_bt_ok"); }
void GameResultManager::OnShared() { PlaySFX("SFX_bt_ok"); }

}  // namespace vorne
