// The five daily goals and their 24-hour period.
#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "foundation/data/DataManager.h"
#include "progression/achievement/AchievemantManager.h"

namespace vorne {
namespace {

constexpr const char* kStampKey = "DailyAchieve";
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

Preferences& Prefs() { return Platform::Get().Prefs(); }

// Slot 0 is saved under "Daily0", "Daily0Value" and "Daily0Reward"; changing a format would orphan
// the saved goals.
std::string RowKey(int slot) { return fmt::format("Daily{0}", slot); }
std::string ValueKey(int slot) { return fmt::format("Daily{0}Value", slot); }
std::string StateKey(int slot) { return fmt::format("Daily{0}Reward", slot); }

int DailyRowCount() { return static_cast<int>(Data()._dailyAchieveData.size()); }

/// Seconds between the stamp and now, either way round. A stamp that cannot be read is a whole period old.
int PeriodAge() {
  const std::optional<DateTime> stamp = DateTime::Parse(Prefs().GetString(kStampKey));
  if (!stamp) return AchievemantManager::kDailyPeriodSeconds;
  // Taking the distance means that a clock set back by 25 hours also ends the period. The count is
  // fitted into an int before it is returned.
  return Saturate(std::chrono::abs(Platform::Get().WallClock().Now() - *stamp).count());
}

bool SavedRowsExist() {
  for (int slot = 0; slot < kDailySlots; ++slot) {
    const int row = Prefs().GetInt(RowKey(slot));
    // The table may have fewer rows than when the slots were drawn, and SetDailyachieve would
    // throw on a row outside it.
    if (row < 0 || row >= DailyRowCount()) return false;
  }
  return true;
}

}  // namespace

AchievemantManager::SlotState AchievemantManager::StateOf(int slot) {
  // The saved number is cast unchecked, so callers that depend on its range test it themselves.
  return static_cast<SlotState>(Prefs().GetInt(StateKey(slot)));
}

void AchievemantManager::SetState(int slot, SlotState state) {
  Prefs().SetInt(StateKey(slot), static_cast<int>(state));
}

int AchievemantManager::CountSlots(SlotState state) {
  int count = 0;
  for (int slot = 0; slot < kDailySlots; ++slot) count += StateOf(slot) == state;
  return count;
}

void AchievemantManager::CheckDailyAchieve(E::ACHIEVEMANT type, int value) {
  // Bounded by the list, so a report made before the first draw counts for nothing. Several slots
  // may share a kind, and each of them counts the report.
  for (int slot = 0; slot < std::ssize(_dailyAchieve); ++slot) {
    const AchievemantData& row = *_dailyAchieve[slot];
    if (row._achievetype != type) continue;
    _dailyValue[slot] = SaturatingAdd(_dailyValue[slot], value);
    Prefs().SetInt(ValueKey(slot), _dailyValue[slot]);
    // Progress goes on after the goal is met, but leaving Running means it is announced once.
    if (_dailyValue[slot] < row._succesCount || StateOf(slot) != SlotState::Running) continue;
    SetState(slot, SlotState::Waiting);
    Announce(row);
  }
}

void AchievemantManager::StartDailyPeriod() {
  // Both branches end in SetDailyachieve, which sets leftTime for the display below.
  if (GetDailyState()) {
    SetDailyachieve();
  } else {
    SetRandomDailyAchieve();
  }
  ShowTimeLeft();
  // Sorting can run again; a second timer would take two seconds off the countdown for each one
  // that passes.
  if (!timerRutine.IsRunning()) StartRoutine(timerRutine);
}

bool AchievemantManager::GetDailyState() {
  _runTime = PeriodAge();
  // Unusable saved rows end the period early, however young it is.
  if (_runTime < kDailyPeriodSeconds && SavedRowsExist()) return true;
  StampPeriod();
  return false;
}

void AchievemantManager::StampPeriod() {
  Prefs().SetString(kStampKey, Platform::Get().WallClock().Now().ToString());
  _runTime = 0;
}

void AchievemantManager::SetRandomDailyAchieve() {
  // Start-up refuses a table with fewer rows than there are slots, so this ends.
  std::vector<int> drawn;
  while (std::ssize(drawn) < kDailySlots) {
    const int row = Random().Int(0, DailyRowCount());
    // A row already drawn is thrown back, so the slots hold different rows.
    if (std::ranges::count(drawn, row) == 0) drawn.push_back(row);
  }
  for (int slot = 0; slot < kDailySlots; ++slot) {
    Prefs().SetInt(RowKey(slot), drawn[slot]);
    // Progress and state are reset along with the row, or the new goal would inherit those of the
    // old one.
    Prefs().SetInt(ValueKey(slot), 0);
    SetState(slot, SlotState::Running);
  }
  SetDailyachieve();
}

void AchievemantManager::SetDailyachieve() {
  // Relies on _runTime being up to date: a period 5 hours old has 86400 - 18000 = 68400 seconds
  // left, which is 19 hours.
  leftTime = kDailyPeriodSeconds - _runTime;
  _dailyAchieve.clear();
  for (int slot = 0; slot < kDailySlots; ++slot) {
    _dailyAchieve.push_back(&Data()._dailyAchieveData.at(Prefs().GetInt(RowKey(slot))));
    _dailyValue[slot] = Prefs().GetInt(ValueKey(slot));
  }
}

void AchievemantManager::ResetDailyAchieve() {
  // Resets _runTime first, because the draw works out leftTime from it; with the old age the new
  // period would come out too short.
  StampPeriod();
  SetRandomDailyAchieve();
  // Fired last, so that subscribers find the new rows in place.
  OnTimeCompletedDelegate.Fire();
}

Routine AchievemantManager::UpdateTimer() {
  for (;;) {
    // Counts real seconds, so it keeps going when the game's time scale is 0.
    co_await RealSeconds{1};
    --leftTime;
    // Comes before the draw, so the display reaches 0:00 for one tick; the next one shows 23:59.
    ShowTimeLeft();
    if (leftTime <= 0) ResetDailyAchieve();
  }
}

void AchievemantManager::ShowTimeLeft() {
  // After a long absence the countdown is far below zero for one tick.
  const int seconds = std::max(leftTime, 0);
  // Whole minutes, rounded down: 3725 seconds are 1 hour and 2 minutes.
  _hour = seconds / kHour;
  _min = seconds % kHour / kMinute;
  OnTimeChangedDelegate.Fire(_hour, _min);
}

/// The countdown may have stood still meanwhile; the wall clock has not.
void AchievemantManager::OnApplicationPause(bool paused) {
  if (paused || Prefs().GetString(kStampKey).empty()) return;
  _runTime = PeriodAge();
  // Only corrects the countdown. If the period ran out meanwhile, the next tick of UpdateTimer
  // makes the new draw.
  leftTime = kDailyPeriodSeconds - _runTime;
}

}  // namespace vorne
