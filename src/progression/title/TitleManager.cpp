// The title's set-up and the start of a run.
#include "progression/title/TitleManager.h"

#include <fmt/format.h>

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "foundation/GameOptions.h"
#include "foundation/SceneIndex.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PassiveManager.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/services/AdvertMgr.h"
#include "foundation/services/TrackingManager.h"
#include "foundation/services/UtilFuncs.h"
#include "foundation/sound/SoundManager.h"
#include "progression/achievement/AchievemantController.h"
#include "progression/achievement/AchievemantManager.h"

namespace vorne {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kStartSoundSeconds = 0.1f;
constexpr float kNoticeSeconds = 0.5f;
constexpr int kDeveloperGold = 123456;
constexpr int kDeveloperGems = 100;

// Guards the cheats below and the boss key in OnUpdate.
bool IsDeveloper() { return GameOptions::Current().developer; }

void LoadBattle(std::string_view logLine) {
  Log::Info(logLine);
  World::Get().LoadScene(kBattleScene);
}

}  // namespace

void TitleManager::OnCreate() {
  // Made here only if there is none yet, so coming back to the title does not add a second.
  AdvertMgr::MakeIfMissing(advertMgrPre);
  Device& device = Platform::Get().Host();
  device.TargetFrameRate(kFramesPerSecond);
  device.KeepScreenAwake(true);
}

void TitleManager::OnStart() {
  DataManager& data = Data();
  data._DoubleState = data.GetDoubleState();
  PassiveManager::Instance()->SetCostumeData(data.PlayerCostumeID());
  // The equipped gun is looked up with at, so the saved ID must be one that the weapon data holds.
  PassiveManager::Instance()->ShowWeapon(data._weaponData.at(data.PlayerEquipID()));

  _bestScore->text(fmt::format("BEST : {}", data._highScore()));
  TrackingManager::SetUserLevel(data._highScore());
  SoundManager::Instance()->PlayBGMSound("BGM_Title");
  SoundManager::Instance()->SetVolBGMSound(true);
  ShowPurse();

  // The handlers are subscribed before CheckCoinUseable and CheckAchievement run, so that whatever
  // those checks announce is not missed.
  data.eventOnCoinChangeValue.Subscribe(this, &TitleManager::CheckNoti);
  _achievemantController->OnAchieveShowNotiDelegate.Subscribe(this, &TitleManager::CheckAchieve);
  _achievemantController->OnCheckDailyAchieveDelegate.Subscribe(this, &TitleManager::CheckDAchieve);
  Popups().DefaultBackKeyDelegate.Subscribe(this, &TitleManager::OnExit);
  Popups()._backKeyDefaultState = false;
  data.CheckCoinUseable();
  _achievemantController->CheckAchievement();

  // The cover is switched on first, and then fades to nothing over half a second.
  _bgBlack->node().SetActive(true);
  StartRoutine(UtilFuncs::ImageFadeToAndDisapear(_bgBlack, 0, kFadeInSeconds));
  // Looks at the costume notice, so it comes after the checks above.
  StartAmbience();
}

void TitleManager::OnUpdate() {
  if (IsDeveloper() && World::Get().input().WentDown(Key::A)) Achievements().CheckBoss();
  // Redrawn every frame, so the purse follows any change of coins without an event of its own.
  ShowPurse();
}

void TitleManager::ShowPurse() {
  _coinText->text(std::to_string(Data()._coin()));
  _aCoinText->text(std::to_string(Data()._aCoin()));
}

/// The thunder holds off while there is a costume to be had.
void TitleManager::StartAmbience() {
  if (!_showNotiCostume->IsActive()) SoundManager::Instance()->PlayBGMSFXSound("SFX_thunder");
}

void TitleManager::OnStartButton() {
  // The blocker is on from the first press, so further presses during the start animation do
  // nothing. That animation's event then calls OnGameStart through TitleAnimationEndEvent.
  if (_startBlocker->IsActive()) return;
  PlaySFX("SFX_bt_ok");
  ShowStarting(true);
}

// Blocker and animators change together: true begins the start, and false puts the title back so
// that the button works again.
void TitleManager::ShowStarting(bool starting) {
  _startBlocker->SetActive(starting);
  for (Animator* animator : {_startAnimator, _gunnerAnimator})
    animator->SetTrigger(starting ? "Start" : "Idle");
}

void TitleManager::OnGameStart() {
  SoundManager::Instance()->StopBGMSFXSound();
  const int draw = Random().Int(0, 100);
  // The run loads without an offer while the Tutorial value is 0, or when the draw is not below
  // the rate. At a rate of 30, a draw of 29 brings the offer and a draw of 30 does not.
  if (Platform::Get().Prefs().GetInt("Tutorial") == 0 || draw >= Data()._gameSettings._adRatebuff)
    return LoadBattle("TitleManager - OnGameStart() -End");
  AdvertOffer::Open(this, "Buff_0", "RateBuff",
                    [this](AdvertOffer::Outcome outcome) { OnBlessingSettled(outcome); });
}

// Backing out is the one outcome that stays on the title; it also restarts the thunder that
// OnGameStart stopped. The other outcomes all load the battle, but declining or failing returns
// before the buff is given.
void TitleManager::OnBlessingSettled(AdvertOffer::Outcome outcome) {
  using enum AdvertOffer::Outcome;
  if (outcome == BackedOut) {
    ShowStarting(false);
    StartAmbience();
    return;
  }
  PlaySFX("SFX_game_start");
  if (outcome == Declined) return LoadBattle("TitleManager - OnGameStart() - OnCancel");
  if (outcome == Failed) return LoadBattle("TitleManager - OnGameStart() - faieldAction");

  // Reached only when the offer was neither backed out of, declined nor failed. The buff is set
  // before the battle is loaded.
  PassiveManager::Instance()->AdsBuffFlag(true);
  Achievements().CheckDailyAchieve(E::ACHIEVEMANT::ADVIEW, 1);
  PlaySFX("SFX_blessed");
  LoadBattle("TitleManager - OnGameStart() - OnFonfirm");
}

void TitleManager::StartGameDelegate() {
  // Takes itself off the delegate first, so one subscription starts one run.
  Popups().ExistBackKeyDelegate.Unsubscribe(this, &TitleManager::StartGameDelegate);
  Log::Info("TitleManager - StartGameDelegate()");
  World::Get().LoadScene(kBattleScene);
}

Routine TitleManager::GameStart() {
  PlaySFX("SFX_game_start");
  // Lets the sound play for a tenth of a second before the scene changes.
  co_await Seconds{kStartSoundSeconds};
  World::Get().LoadScene(kBattleScene);
}

Routine TitleManager::ShowInhouseAD() { co_await Seconds{kNoticeSeconds}; }

Routine TitleManager::TapjoyNoticeDelay() {
  // The flag is set before the wait, so only the first call is delayed; a later one finishes at
  // once, even while the first is still waiting.
  if (!std::exchange(_showNotice, true)) co_await Seconds{kNoticeSeconds};
}

void TitleManager::OnTorvik() {
  if (!IsDeveloper()) return;
  // Puts the three saved stat levels back to 0; the gold stays as it is.
  Data().PlayerAtkLv(0);
  Data().PlayerDefLv(0);
  Data().PlayerSpeedLv(0);
  Data().AddACoin(kDeveloperGems);
}

void TitleManager::TorVikGetCoin() {
  if (!IsDeveloper()) return;
  Data().AddCoin(kDeveloperGold);
  // Counts one play towards the achievements although no run took place.
  Achievements().CheckArchievemant(E::ACHIEVEMANT::PLAYCOUNT, 1);
  _showTorVikCheats->Play();
  Data().AddACoin(kDeveloperGems);
}

}  // namespace vorne
