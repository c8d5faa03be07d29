/*
 * Plays achievements and daily tasks through the running game: a test reports progress to the
 * manager, steps or waits, then compares the manager's lists, the saved preferences, the purse and
 * the popup's visible text. `_achieveClear` holds tiers met but unpaid, `_achieveSuccess` those
 * already collected, and `_clear` the tier of a kind now being worked on. A relaunch keeps the
 * saved state but not the objects, so rows are found again by index afterwards.
 */
#include <fmt/format.h>

#include <set>

#include "foundation/data/DataManager.h"
#include "foundation/text/LocalText.h"
#include "progression/achievement/AchievemantController.h"
#include "progression/achievement/AchievemantManager.h"
#include "progression/achievement/AchivemantItemInfo.h"
#include "support/GameFixture.h"

namespace vorne {
namespace {

using namespace std::chrono_literals;
using Kind = E::ACHIEVEMANT;
using SlotState = AchievemantManager::SlotState;

class AchievementTest : public GameFixture {
 protected:
  void SetUp() override { LaunchToTitle(); }

  Preferences& Prefs() { return game().platform().Prefs(); }
  std::string Stamp() { return Prefs().GetString("DailyAchieve"); }
  AchievemantController& Popup() { return *game().world().root().GetBelow<AchievemantController>(); }

  void Relaunch() {
    game().Relaunch();
    ASSERT_TRUE(game().WaitUntil([this] { return game().world().SceneIndex() == kTitleScene; }, 10));
    game().Step();
  }
  void Open() {
    Popup().node().SetActive(true);
    game().Wait(0.3);
  }
  // The clock jumps while focus is gone, with a step between so that the loss is handled first.
  // The closing 1.1 seconds let the game react to the return, and count towards the daily period
  // too.
  void StayAway(std::chrono::seconds span) {
    game().SetFocus(false);
    game().Step();
    game().clock().Advance(span);
    game().SetFocus(true);
    game().Wait(1.1);
  }
  // The report goes in by kind, not by slot, so another slot of the same kind may advance as well.
  static void CompleteSlot(int slot) {
    const AchievemantData& row = *Achievements()._dailyAchieve[slot];
    Achievements().CheckDailyAchieve(row._achievetype, row._succesCount);
  }
};

TEST_F(AchievementTest, AReportCompletesOneTierAndTheListsSurviveARestart) {
  const AchievemantManager::Rows tiers = Achievements()._achieve[E::Index(Kind::KILLCOUNTTOTAL)];
  const int kills = tiers[1]->_succesCount;
  // The count is enough for the first two tiers, yet one report completes just the first. The next
  // report, of 1, completes the second and leaves the counter at `kills + 1`.
  Achievements().CheckArchievemant(Kind::KILLCOUNTTOTAL, kills);
  EXPECT_EQ(Achievements()._achieveClear, AchievemantManager::Rows{tiers[0]});
  Achievements().CheckArchievemant(Kind::KILLCOUNTTOTAL, 1);
  Open();
  EXPECT_EQ(TextOf("CompletedName"), TextOf("Reward[2]/Name"));
  Tap("Reward[1]/Collect");
  EXPECT_EQ(Data()._coin(), tiers[0]->_reward);

  const int first = tiers[0]->_index;
  Relaunch();
  // Tiers of a kind lie side by side in the data, so `rows + 1` is the tier still unpaid and `rows
  // + 2` the one in progress.
  const AchievemantData* rows = &Data()._achieveData[first];
  EXPECT_EQ(Achievements()._achieveSuccess, AchievemantManager::Rows{rows});
  EXPECT_EQ(Achievements()._achieveClear, AchievemantManager::Rows{rows + 1});
  EXPECT_EQ(Achievements()._clear[E::Index(Kind::KILLCOUNTTOTAL)], rows + 2);
  EXPECT_EQ(Achievements()._value[E::Index(Kind::KILLCOUNTTOTAL)], kills + 1);
}

TEST_F(AchievementTest, ABossCounterRestartsWithEachTierAndOnlyCountsAfterTheLast) {
  for (int tier = 0; tier < kBossTiers; ++tier) {
    Achievements().CheckArchievemant(Kind::KILLCOUNTB, 1);
    EXPECT_EQ(Data().GetUserAchieveProgress(Kind::KILLCOUNTB), 0);
  }
  // With no tier left the counter is not reset, so it stays at 1 and the list of met tiers does
  // not grow.
  Achievements().CheckArchievemant(Kind::KILLCOUNTB, 1);
  game().Step();
  EXPECT_EQ(Data().GetUserAchieveProgress(Kind::KILLCOUNTB), 1);
  EXPECT_EQ(std::ssize(Achievements()._achieveClear), kBossTiers);
  EXPECT_EQ(Achievements()._clear[E::Index(Kind::KILLCOUNTB)], nullptr);
}

TEST_F(AchievementTest, AMetGoalShowsItsTargetReachedThoughItsCounterGoesOn) {
  const int runs = Achievements()._achieve[E::Index(Kind::PLAYCOUNT)].front()->_succesCount;
  Achievements().CheckArchievemant(Kind::KILLCOUNTB, 1);
  Achievements().CheckArchievemant(Kind::PLAYCOUNT, runs + 1);
  Open();
  // The boss counter is back at 0 by now, yet the row shows its goal as reached. The run counter
  // carries on, so a goal of 5 would read "6 / 5".
  EXPECT_EQ(TextOf("Reward[1]/Progress"), "1 / 1");
  EXPECT_EQ(TextOf("Reward[2]/Progress"), fmt::format("{} / {}", runs + 1, runs));
}

TEST_F(AchievementTest, OnlyAWaitingRewardIsPaidAndOnce) {
  Achievements().CheckArchievemant(Kind::KILLCOUNTA, 1);
  Achievements().CheckBoss();
  CompleteSlot(2);
  // Taken before collecting, because a paid tier leaves `_achieveClear`.
  const int gold = AchievemantManager::LastBossRow()._reward + Achievements()._achieveClear[0]->_reward;
  int gems = 0;
  for (int slot = 0; slot < kDailySlots; ++slot)
    if (AchievemantManager::StateOf(slot) == SlotState::Waiting)
      gems += Achievements()._dailyAchieve[slot]->_reward;

  Open();
  EXPECT_EQ(TextOf("Reward/Name"), LocalText(AchievemantManager::LastBossRow()._name));
  // The handler is called on rows in whatever state, three times over, so paying a running or
  // already paid reward would show up as a surplus.
  for (int round = 0; round < 3; ++round)
    for (AchivemantItemInfo* item : Popup().node().GetAllBelow<AchivemantItemInfo>()) item->OnGetReward();
  EXPECT_EQ(Data()._coin(), gold);
  EXPECT_EQ(Data()._aCoin(), gems);
  EXPECT_FALSE(Popup()._showNotiState() || Popup()._showNotiAState());
}

TEST_F(AchievementTest, TheDailyPeriodTurnsOverAfterADayAcrossARestart) {
  const std::string stamp = Stamp();
  const int row = Achievements()._dailyAchieve[0]->_index;
  CompleteSlot(0);
  game().clock().Advance(23h + 59min);
  Relaunch();
  EXPECT_EQ(Stamp(), stamp);
  EXPECT_EQ(Achievements()._dailyAchieve[0]->_index, row);
  EXPECT_EQ(AchievemantManager::StateOf(0), SlotState::Waiting);
  EXPECT_LT(Achievements().leftTime, 60);

  game().clock().Advance(1min);
  Relaunch();
  EXPECT_NE(Stamp(), stamp);
  EXPECT_EQ(AchievemantManager::StateOf(0), SlotState::Running);
  EXPECT_EQ(Achievements()._dailyValue[0], 0);
  EXPECT_EQ(Achievements()._hour, 23);
  const AchievemantManager::Rows& drawn = Achievements()._dailyAchieve;
  EXPECT_EQ(std::ssize(std::set(drawn.begin(), drawn.end())), kDailySlots);
}

TEST_F(AchievementTest, TheDailyPeriodTurnsOverAcrossAResumeAndRefillsTheOpenPopup) {
  for (int slot = 0; slot < kDailySlots; ++slot) CompleteSlot(slot);
  Open();
  Tap("DailyTab");
  for (int slot = 0; slot < kDailySlots; ++slot) {
    EXPECT_FALSE(IsVisible("AllDone"));
    Tap("Collect");
  }
  StayAway(22h + 30min);
  // A little over 22 h 30 min has gone, and the remainder is cut to whole minutes, hence 29 and
  // not 30.
  EXPECT_EQ(TextOf("TimeLeft"), "New tasks in 1 h 29 min");
  EXPECT_TRUE(IsVisible("AllDone"));

  StayAway(5h);
  EXPECT_FALSE(IsVisible("AllDone"));
  EXPECT_EQ(std::ssize(playtest::FindAllVisible("Goal")), kDailySlots);

  // The countdown also ends a period by itself.
  const std::string stamp = Stamp();
  // The new period counts from the return, not from the end of the old one 3 h 30 min earlier;
  // otherwise this absence would already have ended it.
  StayAway(24h - 10s);
  EXPECT_EQ(Stamp(), stamp);
  game().Wait(10);
  EXPECT_NE(Stamp(), stamp);
}

TEST_F(AchievementTest, DamagedDailySavesDrawANewPeriod) {
  const std::function<void()> damages[] = {[this] { Prefs().SetInt("Daily3", 999); },
                                           [this] { Prefs().SetInt("Daily0", -1); },
                                           [this] { Prefs().SetString("DailyAchieve", "yesterday"); }};
  for (const auto& damage : damages) {
    CompleteSlot(1);
    // Two hours are used up first, so a period that was kept would have about 22 hours left and
    // fail the check on `leftTime`.
    game().clock().Advance(2h);
    damage();
    Relaunch();
    EXPECT_EQ(AchievemantManager::StateOf(1), SlotState::Running);
    EXPECT_GT(Achievements().leftTime, AchievemantManager::kDailyPeriodSeconds - 10);
  }
}

}  // namespace
}  // namespace vorne
