// The tiers and the last boss.
#include "progression/achievement/AchievemantManager.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/services/TrackingManager.h"
#include "foundation/text/LocalText.h"

namespace vorne {
namespace {

constexpr const char* kLastBossKey = "LastBoss";
constexpr const char* kLastBossRewardKey = "LastBossReward";

// Indexed by E::Index of the kind, so the order has to follow the enum.
constexpr std::array<const char*, kAchievementCounters> kKindNames = {
    "PLAYCOUNT", "KILLCOUNTTOTAL", "GOLDEARN",   "UPGRADECOUNT", "GUNUNLOCK",  "SKILLSHOT", "GUARD",
    "JUSTGUARD", "KILLCOUNTA",     "KILLCOUNTB", "KILLCOUNTC",   "KILLCOUNTD", "ADVIEW"};

Preferences& Prefs() { return Platform::Get().Prefs(); }

}  // namespace

void AchievemantManager::OnCreate() {
  if (!ClaimInstance()) return;
  // Only created here. StartDailyPeriod starts it once leftTime has a value to count down from.
  timerRutine = UpdateTimer();
  World::Get().appPaused.Subscribe(this, &AchievemantManager::OnApplicationPause);
}

Routine AchievemantManager::SetAchievemantManager() {
  _achieve.assign(kAchievementCounters, Rows());
  for (int kind = 0; kind < kAchievementCounters; ++kind) _value[kind] = Data().GetUserAchieveProgress(kind);
  co_await EndOfFrame{};
}

Routine AchievemantManager::SetAchievemantData() {
  // Sorting comes first, because the current tier of a kind is the first one that sorting left
  // pending.
  co_await SetSorting();
  co_await SetClearProcess();
}

Routine AchievemantManager::SetSorting() {
  SortTiers();
  co_await EndOfFrame{};
  StartDailyPeriod();
}

Routine AchievemantManager::SetClearProcess() {
  co_await EndOfFrame{};
  // Cleared and refilled without a wait in between, so other code does not meet a half-filled
  // list. A finished kind adds null, which keeps the index equal to the kind.
  _clear.clear();
  for (int kind = 0; kind < kAchievementCounters; ++kind) _clear.push_back(GetData(kind));
}

Routine AchievemantManager::ResetAchieve() {
  SetDailyachieve();
  SortTiers();
  co_await SetClearProcess();
}

void AchievemantManager::SortTiers() {
  _achieve.assign(kAchievementCounters, Rows());
  _achieveClear.clear();
  _achieveSuccess.clear();
  for (const AchievemantData& row : Data()._achieveData) {
    // The last boss has the table's last row, is known by its address and is no tier; its state is
    // kept in the preferences.
    if (&row == &LastBossRow()) break;
    // Two saved flags sort a row: not completed is pending, completed is waiting, and completed
    // with its reward taken is collected. Table order carries over, so a kind's tiers must stand
    // in the order they are to be played.
    if (Data().GetAchieveSuccess(row._index)) {
      (Data().GetRewardState(row._index) ? _achieveSuccess : _achieveClear).push_back(&row);
    } else {
      const int kind = E::Index(row._achievetype);
      _achieve.at(kind).push_back(&row);
      Log::Info(fmt::format("{}  {}", row._index, kKindNames[kind]));
    }
  }
}

void AchievemantManager::CheckArchievemant(E::ACHIEVEMANT type, int value) {
  const int kind = E::Index(type);
  // A kind without a counter skips this but can still count towards a daily goal.
  if (kind < kAchievementCounters) SetCounter(type, SaturatingAdd(_value[kind], value));
  CheckDailyAchieve(type, value);

  // _clear is empty until start-up has filled it. After a kind's last tier it keeps the finished
  // row until the end of the frame, and the GetData test stops that row from completing twice.
  if (kind >= std::ssize(_clear) || !_clear[kind] || !GetData(kind)) return;
  // With targets of 100 and 250, a report of 200 on a counter at 90 gives 290 and completes the
  // first tier. The second waits for the next report, though 290 is already enough.
  if (_value[kind] >= _clear[kind]->_succesCount) CompleteTier(*_clear[kind]);
}

void AchievemantManager::CompleteTier(const AchievemantData& tier) {
  const int kind = E::Index(tier._achievetype);
  if (tier._rewardType == E::REWARDTYPE::GOLD) TrackingManager::TrackAchievement(tier._name);
  // Erased before GetData is asked below, so that it returns the following tier. `tier` refers to
  // the table's row and outlives its pointer in the list.
  std::erase(_achieve[kind], &tier);
  Data().SetAchieveSuccess(tier._index, true);
  _achieveClear.push_back(&tier);
  CheckAchieve(tier._achievetype);

  if (const AchievemantData* next = GetData(kind)) {
    _clear[kind] = next;
  } else {
    StartRoutine(SetClearProcess());
  }
  _achieveCompleteIcon->sprite = IconOf(tier._achievetype);
  Announce(tier);
}

void AchievemantManager::CheckAchieve(E::ACHIEVEMANT type) {
  // Takes in every kind from KILLCOUNTA to KILLCOUNTD. What was counted beyond the target is
  // dropped: 12 against a target of 10 becomes 0. Other kinds keep a running total.
  if (type >= E::ACHIEVEMANT::KILLCOUNTA && type <= E::ACHIEVEMANT::KILLCOUNTD) SetCounter(type, 0);
}

void AchievemantManager::SetCounter(E::ACHIEVEMANT type, int value) {
  // Memory and save change together, so a counter reloaded at start-up is the one last shown.
  _value[E::Index(type)] = value;
  Data().SetUserAchieveProgress(type, value);
}

void AchievemantManager::Announce(const AchievemantData& row) {
  _achieveCompleteText->text(LocalText("TEXT_ACHIEVE_DONE"));
  _achieveCompleteName->text(LocalText(row._name));
  _popUpAnimator->SetTrigger("PlayPopUp");
}

const AchievemantData* AchievemantManager::GetData(int index) const {
  const Rows& pending = _achieve.at(index);
  return pending.empty() ? nullptr : pending.front();
}

int AchievemantManager::GetProgress(int toIndex) const {
  return toIndex == 0 ? 0 : static_cast<int>(_achieve.at(toIndex - 1).size());
}

int AchievemantManager::GetStart(int toIndex) const {
  int start = 0;
  // With 3, 2 and 4 pending tiers in the first three kinds, kind 2 starts at 3 + 2 = 5.
  for (int index = 1; index <= toIndex; ++index) start += GetProgress(index);
  return start;
}

const Sprite* AchievemantManager::IconOf(E::ACHIEVEMANT type) const {
  return E::Index(type) < std::ssize(_achieveIcon) ? _achieveIcon[E::Index(type)] : nullptr;
}

bool AchievemantManager::IsRewardWaiting(const AchievemantData& row, int slot) const {
  if (&row == &LastBossRow()) return IsLastBossRewardWaiting();
  // COIN marks a daily row. The slot must still hold this very row, since a new draw may have
  // replaced it after the item was filled.
  if (row._rewardType == E::REWARDTYPE::COIN)
    return _dailyAchieve.at(slot) == &row && StateOf(slot) == SlotState::Waiting;
  return std::ranges::count(_achieveClear, &row) > 0;
}

void AchievemantManager::MarkCollected(const AchievemantData& row) {
  // Keeps the address, so `row` has to be the table's own row and not a copy.
  _achieveSuccess.push_back(&row);
  std::erase(_achieveClear, &row);
  // Without this, the next SortTiers would put the row back among the waiting ones.
  Data().SetRewardState(row._index, true);
  StartRoutine(SetClearProcess());
}

void AchievemantManager::CheckBoss() {
  // The saved mark makes this a one-time announcement.
  if (IsLastBossDone()) return;
  Announce(LastBossRow());
  Prefs().SetInt(kLastBossKey, 1);
}

const AchievemantData& AchievemantManager::LastBossRow() { return Data()._achieveData.back(); }

bool AchievemantManager::IsLastBossDone() { return Prefs().GetInt(kLastBossKey) != 0; }

bool AchievemantManager::IsLastBossRewardWaiting() {
  return Prefs().GetInt(kLastBossKey) == 1 && Prefs().GetInt(kLastBossRewardKey) == 0;
}

void AchievemantManager::MarkLastBossCollected() { Prefs().SetInt(kLastBossRewardKey, 1); }

}  // namespace vorne
