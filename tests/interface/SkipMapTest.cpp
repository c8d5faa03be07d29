/*
 * Opens the skip map, and the older prompt that does the same job, straight under the world's root
 * without a battle, and checks what they offer, charge and report back. Open shows the map that
 * sells a skip, while the title view goes through InitProcess and only displays progress. Closings
 * are counted over a whole test, so the totals at the end show that the callback came once per
 * visit.
 */
#include "scenes/skipmap/SkipMap.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "foundation/data/DataManager.h"
#include "interface/skipmap/SkipController.h"
#include "interface/skipmap/SkipMinimapController.h"
#include "support/GameFixture.h"

namespace vorne {
namespace {

class SkipMapTest : public GameFixture {
 protected:
  void SetUp() override { LaunchTo(kLoadingScene); }

  /// A new map, shown but not yet opened, in place of the last.
  SkipMinimapController& MapFor(int best, int gold) {
    Data()._highScore(best);
    Data()._coin(gold);
    // With two maps in the world, a name could be found on the old one.
    if (_map) _map->node().Destroy();
    _map = &BuildSkipMap(game().world().root());
    _map->node().SetActive(true);
    return *_map;
  }
  void Open(int best, int gold) {
    MapFor(best, gold).Init(Closed());
    game().Wait(0.5);
  }
  CallbackDelegate Closed() {
    return [this] { ++_closings; };
  }
  // Point 1 is the one labelled 25, point 2 is 50 and so on.
  const Sprite* LookOf(int point) const {
    return _map->_skipGradeButtons[point]->node().Get<Image>()->sprite;
  }

  SkipMinimapController* _map = nullptr;
  int _closings = 0;
};

TEST_F(SkipMapTest, OffersTheFurthestPointThatIsReachedAndAllowed) {
  Data()._gameSettings._stageJumpMax = 300;
  Data()._gameSettings._stageJumpPriceMult = 1.5f;
  // The price is the kills times 1.5, rounded down: 25 costs 37 and 75 costs 112. A best of 1000
  // is held to the 300 set above, for 450.
  const std::tuple<int, int, int> cases[] = {{25, 25, 37}, {99, 75, 112}, {1000, 300, 450}};
  for (const auto& [best, kills, price] : cases) {
    // The purse holds exactly the price, so a single coin too much would be refused.
    Open(best, price);
    EXPECT_TRUE(IsVisible(std::to_string(kills))) << best;
    // The next point is out of reach, and tapping it must leave the choice alone.
    Tap(std::to_string(kills + kKillsPerWave));
    Tap("Skip");
    EXPECT_EQ(Data().SkipCount(), kills);
    EXPECT_EQ(Data()._coin(), 0) << best;
    EXPECT_FALSE(IsVisible("SkipMap"));
  }
  EXPECT_EQ(_closings, 3);
}

TEST_F(SkipMapTest, BeforeTheFirstBossThereIsOnlyAStart) {
  // One kill short of the first point, with gold enough that money cannot be the reason.
  Open(24, 1000);
  EXPECT_FALSE(IsVisible("Skip"));
  Tap("25");
  EXPECT_NE(LookOf(1), _map->_mapPointOnSelected);
  Tap("Start");
  EXPECT_EQ(_closings, 1);
  EXPECT_EQ(Data().SkipCount(), 0);
}

TEST_F(SkipMapTest, ASkipThatIsTooDearIsRefusedUntilANearerPointIsChosen) {
  Data()._gameSettings._stageJumpPriceMult = 2;
  // 80 kills reach point 75, which costs 150: one coin more than the purse holds.
  Open(80, 149);
  EXPECT_EQ(_map->_dimdBurstBtn->color.a, 0.5f);
  Tap("Skip");
  EXPECT_EQ(game().mixer().TimesPlayed("SFX_bt_unable"), 1);
  EXPECT_EQ(Data()._coin(), 149);
  EXPECT_EQ(_closings, 0);

  // 50 costs 100, which leaves 49 of the 149.
  Tap("50");
  EXPECT_EQ(_map->_dimdBurstBtn->color.a, 1);
  EXPECT_EQ(LookOf(1), _map->_mapPointOnNormal);
  EXPECT_EQ(LookOf(2), _map->_mapPointOnSelected);
  // The furthest point reached has a look of its own when it is not chosen, unlike the nearer
  // ones.
  EXPECT_EQ(LookOf(3), _map->_mapPointUnlockNormal);
  Tap("Skip");
  EXPECT_EQ(Data().SkipCount(), 50);
  EXPECT_EQ(Data()._coin(), 49);
}

TEST_F(SkipMapTest, DragsAndSecondFingersLeaveThePointsTrueToTheChoice) {
  Open(80, 1000);
  const Vec2 from = game().PlaceOf("50");
  // Begins on a point, so the release must count as the end of a drag and not as a tap. The map
  // then springs back to its left end.
  game().Drag(from, from + Vec2(400, 0), 0.3);
  game().Wait(1);
  EXPECT_EQ(_map->_scrollRect->NormalizedPosition().x, 0);
  EXPECT_EQ(LookOf(2), _map->_mapPointOnNormal);
  EXPECT_EQ(LookOf(3), _map->_mapPointOnSelected);

  // This finger stays down while the next tap chooses another point.
  game().Press(game().PlaceOf("75"));
  game().Step();
  EXPECT_EQ(LookOf(3), _map->_mapPointUnlockPush);
  Tap("25");
  // Losing focus ends the held press, which must neither choose 75 nor leave it looking pushed.
  game().SetFocus(false);
  game().Step();
  EXPECT_EQ(LookOf(1), _map->_mapPointOnSelected);
  EXPECT_EQ(LookOf(3), _map->_mapPointUnlockNormal);
}

TEST_F(SkipMapTest, TheTitleViewMarksThePointAheadAndSellsNothing) {
  // The marker stands on the point still to be reached: 50 kills have passed point 2, so it is on
  // 3. No kills at all leave it at 0, and 900 stops at point 16.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {50, 3}, {900, 16}};
  for (const auto& [best, point] : cases) {
    MapFor(best, 5000).InitProcess(Closed());
    game().Wait(0.5);
    EXPECT_EQ(_map->_currentScoreCursor->position, _map->_skipGradeButtons[point]->node().position) << best;
    EXPECT_EQ(TextOf("Cursor"), "BEST " + std::to_string(best));
    EXPECT_TRUE(std::ranges::none_of(_map->_skipGradeButtons, &Button::interactable));
    EXPECT_FALSE(IsVisible("Skip") || IsVisible("Start"));
    Tap("Close");
  }
  EXPECT_EQ(_closings, 4);
}

TEST_F(SkipMapTest, TheOlderPromptSellsWholeStepsOfTen) {
  SkipController& prompt = BuildOlderSkipPrompt(game().world().root());
  // The offer is the best rounded down to tens, less 20: 87 gives 60, and 29 gives nothing. It
  // ends at 370.
  const std::pair<int, int> cases[] = {{20, 0}, {29, 0}, {30, 10}, {87, 60}, {1000, 370}};
  for (const auto& [best, kills] : cases) {
    Data()._highScore(best);
    Data()._coin(5000);
    prompt.Init(Closed());
    game().Wait(0.5);
    EXPECT_EQ(IsVisible("SkipPrompt"), kills > 0) << best;
    if (kills == 0) continue;
    Tap("Skip");
    EXPECT_EQ(Data().SkipCount(), kills);
    // The table starts with the price of 10 kills, so 60 kills are entry 5.
    EXPECT_EQ(Data()._coin(), 5000 - Data()._gameSettings._stageJumpPrice.at(kills / 10 - 1));
  }
  // Two of the five had nothing to sell, and the callback still came.
  EXPECT_EQ(_closings, 5);
}

}  // namespace
}  // namespace vorne
