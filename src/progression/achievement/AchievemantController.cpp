/*
 * Fills the achievements popup from AchievemantManager, which holds the rows, counters and saved
 * states; the items here are a view that is redrawn after a change. OnShow subscribes to the
 * manager's countdown and to its new daily draw, then fills both tabs, and OnHide drops the
 * subscriptions. Collecting a lasting reward pays it, moves the row in the manager and only then
 * redraws the reward list. Both badges are stored and sent out as signals by their setters, which
 * the redraw of the lasting rewards also uses.
 */
#include "progression/achievement/AchievemantController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PassiveManager.h"
#include "foundation/popup/PopupManager.h"
#include "foundation/services/TrackingManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/LocalText.h"
#include "progression/achievement/AchievemantManager.h"
#include "progression/achievement/AchivemantItemInfo.h"

namespace vorne {
namespace {

using SlotState = AchievemantManager::SlotState;

/// Hides the item if there is no row for it.
void Present(AchivemantItemInfo& item, const AchievemantData* row, int progress, int slot = 0) {
  if (row) item.SetAchieve(*row, progress, slot);
  item.node().SetActive(row != nullptr);
}

int CounterOf(const AchievemantData* row) {
  // A missing row is given the first index past the counters, so it fails the range test below
  // just like a kind without a counter, and both yield 0.
  const int kind = row ? E::Index(row->_achievetype) : kAchievementCounters;
  return kind < kAchievementCounters ? Achievements()._value[kind] : 0;
}

/// A met goal shows at least its target: a boss's counter starts again from 0 the moment a goal is met.
int MetProgress(const AchievemantData* row) { return row ? std::max(CounterOf(row), row->_succesCount) : 0; }

}  // namespace

void AchievemantController::OnShow() {
  Popups().Push(node());
  _titleText->text(LocalText("TEXT_ACHIEVE_TITLE"));
  _normalText->text(LocalText("TEXT_ACHIEVE_TITLE"));
  _dailyText->text(LocalText("TEXT_ACHIEVE_DAILY_TITLE"));
  _clearText->text(LocalText("TEXT_ACHIEVE_DAILY_ALL_DONE"));

  AchievemantManager& goals = Achievements();
  goals.OnTimeChangedDelegate.Subscribe(this, &AchievemantController::OnTimeDelegate);
  goals.OnTimeCompletedDelegate.Subscribe(this, &AchievemantController::SetDailyArchievemant);
  // Shows the time as last announced, since the next signal can be a second away.
  OnTimeDelegate(goals._hour, goals._min);

  _type(E::ACHIEVETYPE::NORMAL);
  StartRoutine(SetArchievemant());
  SetDailyArchievemant();
  // Must follow SetDailyArchievemant, which turns this on when the day's rewards are all
  // collected, while the popup opens on the other tab.
  _clearAchieve->SetActive(false);
  if (_tostPopUp) _tostPopUp->Rebind();
}

void AchievemantController::OnHide() {
  AchievemantManager* goals = AchievemantManager::Instance();
  // The manager may already be gone, and its signals with it.
  if (!goals) return;
  goals->OnTimeChangedDelegate.UnsubscribeAll(this);
  goals->OnTimeCompletedDelegate.UnsubscribeAll(this);
}

void AchievemantController::CheckAchievement() {
  _showNotiState(!Achievements()._achieveClear.empty());
  _showNotiAState(AchievemantManager::CountSlots(SlotState::Waiting) > 0);
}

void AchievemantController::_showNotiState(bool state) {
  showNotiState = state;
  OnAchieveShowNotiDelegate.Fire(state);
}

void AchievemantController::_showNotiAState(bool state) {
  showNotiAState = state;
  OnCheckDailyAchieveDelegate.Fire(state);
}

void AchievemantController::SetUserGetReward(const AchievemantData& data) {
  // COIN is paid with AddACoin and GOLD with AddCoin. The early return also skips MarkCollected,
  // which deals with lasting tiers, so the state of a daily slot is not changed here.
  if (data._rewardType == E::REWARDTYPE::COIN) {
    Data().AddACoin(data._reward);
    Popups().ActiveTostPopUp(LocalText("TEXT_GET_COIN", data._reward), kWhite, Popups()._toastaCoin);
    return;
  }
  if (data._rewardType == E::REWARDTYPE::GOLD) {
    Data().AddCoin(data._reward);
    TrackingManager::TrackGoldGain(data._reward, TrackingManager::GoldGainType::Achievement);
    Popups().ActiveTostPopUp(LocalText("TEXT_GET_GOLD", data._reward));
  }
  // Has to come before the redraw, which reads the waiting rows that this call shortens.
  Achievements().MarkCollected(data);
  PlaySFX("SFX_sell");
  SetAchievemantReward();
}

// Spreads the filling over several frames, with the rewards first. It leaves out the collected
// list, which SetArchievemantSuccess fills.
Routine AchievemantController::SetArchievemant() {
  SetAchievemantReward();
  co_await EndOfFrame{};
  SetAchievemantNormal();
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  _showNotiState(!Achievements()._achieveClear.empty());
}

void AchievemantController::SetAchievemantReward() {
  const AchievemantManager::Rows& waiting = Achievements()._achieveClear;
  for (std::size_t i = 0; i < _achieveRewardList.size(); ++i) {
    // Items beyond the waiting rows are hidden. Rows beyond the items stay unseen until earlier
    // ones have been collected.
    const AchievemantData* row = i < waiting.size() ? waiting[i] : nullptr;
    Present(*_achieveRewardList[i], row, MetProgress(row));
  }
  _showNotiState(!waiting.empty());
  // The last boss's reward takes the first item from whichever row the loop put there, so it has
  // to come after the loop. That row returns with the redraw after the boss's reward is collected.
  if (AchievemantManager::IsLastBossRewardWaiting())
    Present(*_achieveRewardList.front(), &AchievemantManager::LastBossRow(), 1);
}

void AchievemantController::SetAchievemantNormal() {
  for (int kind = 0; kind < kAchievementCounters; ++kind) {
    // Null for a finished kind, which hides its item. The list must hold one item more than there
    // are counters, for the last boss below.
    const AchievemantData* tier = Achievements()._clear.at(kind);
    Present(*_achieveList[kind], tier, CounterOf(tier));
  }
  Present(*_achieveList[kAchievementCounters],
          AchievemantManager::IsLastBossDone() ? nullptr : &AchievemantManager::LastBossRow(), 0);
}

void AchievemantController::SetArchievemantSuccess() {
  const AchievemantManager::Rows& collected = Achievements()._achieveSuccess;
  // Runs one item past the collected rows to hide a leftover: with 3 rows it visits items 0 to 3.
  for (std::size_t i = 0; i < _achieveSuccessList.size() && i <= collected.size(); ++i) {
    AchivemantItemInfo& item = *_achieveSuccessList[i];
    const AchievemantData* row = i < collected.size() ? collected[i] : nullptr;
    // An item that is already showing is not filled again. This relies on rows keeping their
    // places, as they do when MarkCollected appends to the end.
    if (!row || !item.node().IsActive()) Present(item, row, MetProgress(row));
  }
}

void AchievemantController::SetDailyArchievemant() {
  const AchievemantManager& goals = Achievements();
  for (int slot = 0; slot < kDailySlots; ++slot) {
    const SlotState state = AchievemantManager::StateOf(slot);
    // The state is cast from a saved number, so it can lie outside the enum; such a slot is left
    // as it is.
    if (state < SlotState::Running || state > SlotState::Collected) continue;
    const AchievemantData* row = goals._dailyAchieve.at(slot);
    const int progress = goals._dailyValue[slot];
    // Each slot has an item in both lists. A running goal shows in the first, a waiting one in the
    // second, and a collected one in neither.
    Present(*_achieveDailyList[slot], state == SlotState::Running ? row : nullptr, progress, slot);
    Present(*_achieveDailyRewardList[slot], state == SlotState::Waiting ? row : nullptr, progress, slot);
  }
  _clearAchieve->SetActive(AchievemantManager::CountSlots(SlotState::Collected) == kDailySlots);
}

void AchievemantController::OnTimeDelegate(int hour, int min) {
  _timeleftText->text(LocalText("TEXT_ACHIEVE_DAILY_REGEN", hour, min));
}

void AchievemantController::_type(E::ACHIEVETYPE value) {
  // Runs before the new value is stored, and also when the tab is already open, which OnShow uses
  // to set up the pages.
  OnTypeChanged(value);
  type = value;
}

void AchievemantController::OnTypeChanged(E::ACHIEVETYPE value) {
  const bool daily = value == E::ACHIEVETYPE::DAILY;
  if (!daily && value != E::ACHIEVETYPE::NORMAL) return;
  _normalAchieve->SetActive(!daily);
  _dailyAchieve->SetActive(daily);
  _dailyAchieveCoolTimeText->SetActive(daily);
  // Off by default; on the daily tab the next call decides whether it comes back.
  _clearAchieve->SetActive(false);
  if (daily) SetDailyArchievemant();

  // The tab sprites are borrowed from PassiveManager, which must exist before the popup is first
  // shown.
  const UpgradeItemSprite& sprites = *PassiveManager::Instance()->_sprite;
  _dailySprite->sprite = daily ? sprites._tabOnSprite : sprites._tabOffSprite;
  _normalSprite->sprite = daily ? sprites._tabOffSprite : sprites._tabOnSprite;
}

void AchievemantController::OnDailyOpen() {
  _type(E::ACHIEVETYPE::DAILY);
  PlaySFX("SFX_bt_ok");
}

void AchievemantController::OnNormalOpen() {
  _type(E::ACHIEVETYPE::NORMAL);
  PlaySFX("SFX_bt_ok");
}

void AchievemantController::OnAchieveClose() {
  // Undoes the Push in OnShow. OnHide does not do this, so hiding the node by another way skips
  // it.
  Popups().Remove(node());
  PlaySFX("SFX_bt_cancel");
  node().SetActive(false);
}

}  // namespace vorne
