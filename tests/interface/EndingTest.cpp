/*
 * Plays the ending scene from a Starter profile and checks when its pictures, lines and button
 * appear, and how the run goes on from there. SetUp brings up the scene for each test, which then
 * waits on what is visible, in game time.
 */
#include "battle/flow/GameManager.h"
#include "engine/render/Camera.h"
#include "foundation/data/DataManager.h"
#include "foundation/services/UtilFuncs.h"
#include "interface/ending/EndingManager.h"
#include "support/GameFixture.h"

namespace vorne {
namespace {

class EndingTest : public GameFixture {
 protected:
  void SetUp() override {
    _setup.profile = playtest::Profile::Starter;
    LaunchTo(kEndingScene);
  }
};

TEST_F(EndingTest, ShowsEachThingOnTimeAndCannotBeSkipped) {
  const EndingManager& ending = *game().world().root().GetBelow<EndingManager>();
  const std::vector<Label*>& lines = ending._endingText;
  ASSERT_TRUE(game().WaitUntil([&] { return !lines[0]->text().empty(); }, 30));
  // Times below count from the moment the first line receives its text, not from the launch. The
  // Escape tap right after must not shorten any of them.
  const double start = game().Seconds();
  EXPECT_EQ(ending._whiteBG->color.a, 0);
  EXPECT_EQ(ending._camera->orthographicSize, 2.2f);
  game().TapKey(Key::Escape);

  const std::pair<const Color*, double> timeline[] = {{&ending._whiteBG2->color, 0.5},
                                                      {&ending._endingImage->color, 2},
                                                      {&lines[0]->color, 5},
                                                      {&lines[1]->color, 7.5},
                                                      {&lines[2]->color, 10},
                                                      {&lines[3]->color, 12.5},
                                                      {&ending._endingImage2->color, 16.5},
                                                      {&ending._endingBlack->color, 19.5},
                                                      {&ending._endingFin->color, 20.8},
                                                      {&ending._endingInfinityHelp->color, 24.3}};
  for (const auto& entry : timeline) {
    // An entry counts as shown once its alpha leaves 0. The result of the wait is not looked at,
    // because a timeout also fails the time check below.
    game().WaitUntil([&] { return entry.first->a > 0; }, 10);
    EXPECT_NEAR(game().Seconds() - start, entry.second, 0.2);
  }
  game().WaitUntil([] { return IsVisible("FightOn"); }, 10);
  EXPECT_NEAR(game().Seconds() - start, 26.3, 0.2);
  // Each line hangs below the one before it by that line's text height plus 25.
  for (int i = 1; i < EndingManager::kLines; ++i)
    EXPECT_EQ(lines[i]->node().position, Vec2(0, -(lines[i - 1]->TextSize().y + 25)));
}

TEST_F(EndingTest, TwoTapsResumeTheRunOnce) {
  Data().KillBeforeShowEnding(400);
  Data().CoinBeforeShowEnding(77);
  ASSERT_TRUE(game().WaitUntil([] { return IsVisible("FightOn"); }, 60));
  game().Wait(1);
  const int loads = game().world().SceneLoads();
  // Read once beforehand, since the button may be gone by the last tap. Two presses fall within
  // one step and a tap follows, yet only one scene load may result.
  const Vec2 button = game().PlaceOf("FightOn");
  game().Press(button);
  game().Press(button);
  game().Step();
  game().ReleaseAll();
  game().Tap(button);
  game().Wait(1);
  EXPECT_EQ(game().world().SceneLoads(), loads + 1);
  // The kills and coins stored before the ending must be back in the resumed run.
  EXPECT_EQ(Game().GameScore(), 400);
  EXPECT_EQ(Game().CurrentCoin(), 77);
}

}  // namespace
}  // namespace vorne
