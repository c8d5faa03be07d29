#pragma once

#include <array>
#include <vector>

#include "engine/core/Signal.h"
#include "foundation/data/GameTables.h"
#include "foundation/services/Singleton.h"

namespace vorne {

class Animator;
class Image;
class Label;
struct Sprite;

/// The player's goals: the tiers of each kind, the last boss, and five daily goals that are drawn anew every
/// 24 hours. The rest of the game reports to it, and it announces whatever a report completes.
class AchievemantManager : public Singleton<AchievemantManager> {
 public:
  /// Rows of the hub's tables.
  using Rows = std::vector<const AchievemantData*>;
  /// How far a daily goal has come. The numbers are saved.
  enum class SlotState { Running, Waiting, Collected };

  static constexpr int kDailyPeriodSeconds = 24 * 60 * 60;

  // The steps of start-up.
  Routine SetAchievemantManager();
  Routine SetAchievemantData();
  Routine SetSorting();
  /// Picks each kind's current tier, at the end of the frame.
  Routine SetClearProcess();
  /// Reads the daily slots and the tiers from the saves again.
  Routine ResetAchieve();

  /// Counts towards a kind's tiers and its daily goals. One report completes one tier at most.
  void CheckArchievemant(E::ACHIEVEMANT type, int value);
  /// Counts towards the daily goals alone.
  void CheckDailyAchieve(E::ACHIEVEMANT type, int value);
  /// The last boss has fallen.
  void CheckBoss();
  /// A boss's counter starts afresh for each tier.
  void CheckAchieve(E::ACHIEVEMANT type);

  /// A kind's first pending tier, or null.
  const AchievemantData* GetData(int index) const;
  /// With all pending tiers in one row: how many the kind before this one has, and where this one's begin.
  int GetProgress(int toIndex) const;
  int GetProgress(E::ACHIEVEMANT type) const { return GetProgress(E::Index(type)); }
  int GetStart(int toIndex) const;
  /// Null if the kind has none.
  const Sprite* IconOf(E::ACHIEVEMANT type) const;

  /// Whether there is a reward to be had for this row. `slot` matters only for a daily one.
  bool IsRewardWaiting(const AchievemantData& row, int slot) const;
  /// Moves a completed tier to the collected ones.
  void MarkCollected(const AchievemantData& row);

  static const AchievemantData& LastBossRow();
  static bool IsLastBossDone();
  static bool IsLastBossRewardWaiting();
  static void MarkLastBossCollected();

  static SlotState StateOf(int slot);
  static void SetState(int slot, SlotState state);
  static int CountSlots(SlotState state);
  /// True while the saved period runs. Otherwise it begins a new one, whose slots are still to be drawn.
  bool GetDailyState();
  void SetRandomDailyAchieve();
  void SetDailyachieve();
  void ResetDailyAchieve();
  Routine UpdateTimer();

  /// By kind, the tiers that are not yet completed.
  std::vector<Rows> _achieve;
  /// Completed, with the reward still to be collected.
  Rows _achieveClear;
  /// Collected.
  Rows _achieveSuccess;
  /// By kind, the tier being worked on; null once the kind is finished.
  Rows _clear;
  std::array<int, kAchievementCounters> _value{};
  Rows _dailyAchieve;
  std::array<int, kDailySlots> _dailyValue{};

  /// The time left, as last announced.
  int _hour = 0;
  int _min = 0;
  /// Seconds until the next draw.
  int leftTime = 0;
  /// Every real second, with the hours and minutes left.
  Signal<int, int> OnTimeChangedDelegate;
  /// After a new draw.
  Signal<> OnTimeCompletedDelegate;

  // Set by the launch scene.
  Animator* _popUpAnimator = nullptr;
  Label* _achieveCompleteText = nullptr;
  Label* _achieveCompleteName = nullptr;
  Image* _achieveCompleteIcon = nullptr;
  /// By kind.
  std::vector<const Sprite*> _achieveIcon;
  /// The mark on a collect button: for every other language, and for Korean.
  std::array<const Sprite*, 2> _getSprite{};

 private:
  void OnCreate() override;
  void OnApplicationPause(bool paused);

  void SortTiers();
  void CompleteTier(const AchievemantData& tier);
  void SetCounter(E::ACHIEVEMANT type, int value);
  void Announce(const AchievemantData& row);

  void StartDailyPeriod();
  void StampPeriod();
  void ShowTimeLeft();

  Routine timerRutine;
  /// The age of the period in seconds, when it was last looked at.
  int _runTime = 0;
};

/// The achievement service. It exists from the launch scene on.
inline AchievemantManager& Achievements() { return *AchievemantManager::Instance(); }

}  // namespace vorne
